// The whole game, run by the test driver: it starts on its first scene, draws it, and refuses bad scripts.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "drive/driver.h"
#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/wall_clock.h"
#include "engine/render/image.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/canvas.h"
#include "engine/ui/joystick.h"

namespace {

// Each test gets its own driver and runs short text scripts through Run, which gives back success
// and, on request, the error text. Lines the script prints pile up in `printed` for the whole
// test. The tests then check those lines, the picture written to disk, the joystick in the live
// scene or the wall clock.
class PlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    driver = drive::Driver::Open({}, error);
    ASSERT_TRUE(driver) << error;
  }
  void TearDown() override { driver.reset(); }
  bool Run(std::string_view script, std::string* error = nullptr) {
    std::string ignored;
    // A caller that passes no `error` loses the message and sees only false.
    return driver->RunScript(
        script, [this](const std::string& line) { printed.push_back(line); }, error ? *error : ignored);
  }

  std::unique_ptr<drive::Driver> driver;
  std::vector<std::string> printed;
};

TEST_F(PlayTest, TheGameStartsOnItsFirstSceneAndDrawsIt) {
  // The process id in the name keeps test processes running side by side from overwriting each
  // other's picture.
  const std::string shot =
      (std::filesystem::temp_directory_path() / fmt::format("hordefall-start-{}.png", ::getpid())).string();
  ASSERT_TRUE(Run("until Start\nwait 0.5\nstate\nshot " + shot));
  // Of the four commands only `state` prints, so a line from any other would fail here.
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(
      printed[0],
      R"({"buttons":[],"chapter":1,"scene":"Start","texts":["HORDEFALL"],"wallet":{"coins":0,"energy":0,"gems":0}})");

  const std::optional<std::string> png = engine::TryReadFile(shot);
  ASSERT_TRUE(png);
  const engine::render::Image image = engine::render::DecodePng(*png);
  EXPECT_EQ(image.size.x, 540);
  EXPECT_EQ(image.size.y, 960);
  // The night behind the logo is drawn, and the logo in the middle stands out from it.
  EXPECT_NE(image.At(270, 440).r, image.At(20, 20).r);
  std::filesystem::remove(shot);
}

TEST_F(PlayTest, ABadCommandFailsWithItsLine) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"wait 1\nfly away", "line 2: fly away: unknown command \"fly\""},
      {"wait -1", "line 1: wait -1: usage: wait SECONDS"},
      {"until Nowhere 0.5", "line 1: until Nowhere 0.5: \"Nowhere\" did not show within 0.5 s"},
      {"key NoSuchKey", "line 1: key NoSuchKey: no key is called \"NoSuchKey\""},
      {"shot /proc/none/x.png", "line 1: shot /proc/none/x.png: cannot write /proc/none/x.png"},
  };
  for (const auto& [script, expected] : cases) {
    std::string error;
    EXPECT_FALSE(Run(script, &error)) << script;
    EXPECT_EQ(error, expected);
  }
}

TEST_F(PlayTest, TheStickHoldsTheJoystickUntilSetBack) {
  std::string error;
  EXPECT_FALSE(Run("stick 1 0", &error));
  EXPECT_EQ(error, "line 1: stick 1 0: there is no joystick on the screen");

  engine::Object& canvas = engine::Object::Create("Canvas");
  canvas.Add<engine::ui::Canvas>();
  engine::ui::Joystick& stick = engine::Instantiate("Kit/Joystick", &canvas).Require<engine::ui::Joystick>();
  // 0.6 and -0.8 make a vector of length 1 (0.36 + 0.64), a full push on a slant.
  ASSERT_TRUE(Run("stick 0.6 -0.8\nwait 0.5"));
  EXPECT_EQ(stick.Stick(), engine::Vec2(0.6f, -0.8f));
  ASSERT_TRUE(Run("stick 0 0\nwait 0.1"));
  EXPECT_FALSE(stick.IsPushed());
  EXPECT_FALSE(Run("stick 2 0"));
}

TEST_F(PlayTest, TheClockMovesTheWallClockAndAWaitRunsThePlayersSeconds) {
  const std::int64_t before = engine::wall_clock::NowMs();
  ASSERT_TRUE(Run("clock 3600\nwait 2"));
  // 3600 s of `clock` plus 2 s of `wait` is 3,602,000 ms. The exact match holds only if real
  // running time adds nothing.
  EXPECT_EQ(engine::wall_clock::NowMs() - before, 3'602'000);
}

}  // namespace
