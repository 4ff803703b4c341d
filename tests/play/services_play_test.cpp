// The guide mask and the desktop's rewarded video in a running scene, touched through real hit testing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "drive/driver.h"
#include "engine/core/error.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_tree.h"
#include "foundation/services/ads/ad_manager.h"
#include "foundation/services/guide/guide_manager.h"
#include "foundation/services/guide/guide_mask.h"

namespace game {
namespace {

class ServicesPlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::TakeErrors();
    std::string error;
    driver = drive::Driver::Open({}, error);
    ASSERT_TRUE(driver) << error;
    engine::SceneTree::Get().LoadNow("Showcase");
    driver->Frames(2);
    canvas = engine::scenes::Find("Canvas");
    ASSERT_NE(canvas, nullptr);
  }
  void TearDown() override {
    driver.reset();
    EXPECT_EQ(engine::ErrorCount(), 0);
  }
  bool Tap(const std::string& path) { return driver->Run("tap " + path).ok; }
  /// A folder named in HORDEFALL_SHOTS keeps a picture for a person to look at.
  void Shot(const char* name) {
    if (const char* keep = std::getenv("HORDEFALL_SHOTS")) {
      EXPECT_TRUE(driver->Run(std::string("shot ") + keep + "/" + name + ".png").ok);
    }
  }

  std::unique_ptr<drive::Driver> driver;
  engine::Object* canvas = nullptr;
};

TEST_F(ServicesPlayTest, TheGuideMaskLetsTouchesThroughItsHoleAlone) {
  ASSERT_TRUE(Tap("Canvas/LevelUp/Body/Take"));
  engine::Instantiate("UI/GuideMask", canvas);
  engine::Object& holder = engine::Object::Create("GuideManager");
  holder.SetActive(false);
  auto& manager = holder.Add<GuideManager>();
  manager.AllGuides = {{.Name = "guide_shop",
                        .GuideDatas = {{.index = 0,
                                        .targetTraPath = "Canvas/LevelUp/Body/Reroll",
                                        .tipClickOffset = {0.f, -90.f},
                                        .tipRootOffset = {0.f, 220.f}}}}};
  holder.SetActive(true);
  driver->Frames(1);
  manager.GuideStepAction("guide_shop", 0);
  driver->Frames(30);
  Shot("guide-mask");
  EXPECT_FALSE(Tap("Canvas/LevelUp/Body/Take")) << "the mask takes touches outside the hole";
  EXPECT_TRUE(Tap("Canvas/LevelUp/Body/Reroll"));
  GuideMask::Self->Close();
  driver->Frames(1);
  EXPECT_TRUE(Tap("Canvas/LevelUp/Body/Take"));
}

TEST_F(ServicesPlayTest, ARewardedVideoPaysAfterItsCountdown) {
  AdManager& ads = AdManager::Instance();
  driver->Seconds(1.f);
  int paid = 0;
  AdManager::IsVip(8, {&ads, [&] { ++paid; }});
  driver->Frames(1);
  Shot("ad-card");
  EXPECT_TRUE(Tap("Canvas/AdCard/Body/btn_Watch"));
  EXPECT_FALSE(Tap("Canvas/LevelUp/Body/Take")) << "the card is modal";
  driver->Seconds(6.f);
  EXPECT_EQ(paid, 1);
  EXPECT_TRUE(Tap("Canvas/LevelUp/Body/Take"));
}

}  // namespace
}  // namespace game
