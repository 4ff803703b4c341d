// The interface kit composed into one screen, drawn at the phone sizes the game meets, in both languages.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "drive/driver.h"
#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/render/image.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/text.h"

namespace {

struct Case {
  const char* scene;
  int width, height;
};

class KitTest : public ::testing::TestWithParam<Case> {};

TEST_P(KitTest, TheShowcaseDrawsEveryTextAndTakesTaps) {
  const Case& wanted = GetParam();
  engine::TakeErrors();
  std::string error;
  auto driver = drive::Driver::Open({.width = wanted.width, .height = wanted.height}, error);
  ASSERT_TRUE(driver) << error;
  engine::SceneTree::Get().LoadNow(wanted.scene);
  driver->Frames(5);

  // Every text fits its box: none is cut to nothing, and the state lists them.
  for (const auto& text : engine::scenes::FindAllBehaviours<engine::ui::Text>()) {
    if (text->IsActive() && !text->GetText().empty()) {
      EXPECT_GT(text->LineCount(), 0) << text->GetText();
    }
  }
  const std::string state = driver->State();
  EXPECT_NE(state.find("Canvas/LevelUp/Body/Reroll"), std::string::npos) << state;

  // A folder named in HORDEFALL_SHOTS keeps the pictures for a person to look at.
  const char* keep = std::getenv("HORDEFALL_SHOTS");
  const std::string folder = keep ? keep : std::filesystem::temp_directory_path().string();
  // Tests run side by side: a picture nobody keeps gets a name of its own process.
  const std::string shot = keep ? fmt::format("{}/{}-{}x{}.png", folder, wanted.scene, wanted.width, wanted.height)
                                : fmt::format("{}/hordefall-kit-{}.png", folder, ::getpid());
  ASSERT_TRUE(driver->Run("shot " + shot).ok);
  const engine::render::Image image = engine::render::DecodePng(engine::ReadFile(shot));
  EXPECT_EQ(image.size, glm::ivec2(wanted.width, wanted.height));
  if (!keep) std::filesystem::remove(shot);

  ASSERT_TRUE(driver->Run("tap Canvas/LevelUp/Body/Reroll").ok);
  ASSERT_TRUE(driver->Run("drag Canvas/LevelUp/Body/Take 0 300").ok);
  ASSERT_TRUE(driver->Run("monkey 60").ok);
  EXPECT_FALSE(driver->Run("tap Canvas/Tabs/Battle").ok) << "the pop-up's dimmer covers the tab bar";
  driver.reset();
  EXPECT_EQ(engine::ErrorCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, KitTest,
                         ::testing::Values(Case{"Showcase", 540, 960}, Case{"Showcase", 1080, 1920},
                                           Case{"Showcase", 1080, 2340}, Case{"ShowcaseChinese", 540, 960},
                                           Case{"ShowcaseChinese", 1080, 2340}));

}  // namespace
