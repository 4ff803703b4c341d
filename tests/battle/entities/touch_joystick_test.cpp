// The battle's stick: shown or hidden by the player's setting when it is made, and the angle the aiming heroes read.
#include "battle/entities/touch_joystick.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "drive/driver.h"
#include "engine/core/error.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphic.h"
#include "engine/ui/joystick.h"
#include "platform/preferences/preferences.h"

namespace game {
namespace {

/// The game as it opens: the stick goes onto the first screen's canvas.
class TouchJoystickTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Errors recorded before this test are taken first, so the zero count checked in TearDown
    // speaks for this test alone.
    engine::TakeErrors();
    std::string error;
    opened = drive::Driver::Open({}, error);
    ASSERT_TRUE(opened) << error;
  }
  void TearDown() override {
    // The game closes before the count is read, so an error raised while closing fails the test
    // too.
    opened.reset();
    EXPECT_EQ(engine::ErrorCount(), 0);
  }
  static engine::Object& MakeStick() { return engine::Instantiate("Kit/Joystick", engine::scenes::Find("Canvas")); }
  static float RingAlpha(const engine::Object& stick) {
    return stick.Get<engine::ui::Joystick>()->background->Get<engine::ui::Image>()->color.a;
  }

  std::unique_ptr<drive::Driver> opened;
  drive::Driver& driver() { return *opened; }
};

TEST_F(TouchJoystickTest, TheSettingIsReadWhenTheStickIsMadeAndHidesItWithoutStoppingIt) {
  // The setting has to be written before the stick is made, since it is read at that moment. The
  // later change to 1 leaves this stick at alpha 0 and shows only in the next one made.
  platform::preferences::SetInt(TouchJoystick::kSettingKey, 0);
  engine::Object& hidden = MakeStick();
  EXPECT_EQ(RingAlpha(hidden), 0.f);
  EXPECT_EQ(hidden.Get<engine::ui::Joystick>()->knob->Get<engine::ui::Image>()->color.a, 0.f);
  platform::preferences::SetInt(TouchJoystick::kSettingKey, 1);
  EXPECT_EQ(RingAlpha(hidden), 0.f);
  EXPECT_EQ(RingAlpha(MakeStick()), 1.f);

  hidden.Get<engine::ui::Joystick>()->Hold({0.f, 1.f});
  driver().Frames(1);
  EXPECT_TRUE(hidden.Get<engine::ui::Joystick>()->IsPushed());
}

TEST_F(TouchJoystickTest, TheAngleFoldsTheUpperLeftOntoTheUpperRightAndRestsAtMinusNinety) {
  engine::Object& made = MakeStick();
  engine::ui::Joystick& stick = *made.Get<engine::ui::Joystick>();
  const TouchJoystick& angle = *made.Get<TouchJoystick>();
  // Up is 0, right is -90 and down is 180. Straight left would be 90 and the upper left 45, but
  // both come out negated, as -90 and -45. The lower left gives 225, which is -135 plus a full
  // turn, so it points the same way as the lower right. A centred stick reads -90, the same as a
  // push to the right.
  const std::vector<std::pair<engine::Vec2, float>> cases{
      {{1.f, 0.f}, -90.f},   {{1.f, 1.f}, -45.f},   {{-1.f, 1.f}, -45.f}, {{0.f, 1.f}, 0.f},  {{-1.f, 0.f}, -90.f},
      {{1.f, -1.f}, -135.f}, {{-1.f, -1.f}, 225.f}, {{0.f, -1.f}, 180.f}, {{0.f, 0.f}, -90.f}};
  for (const auto& [push, degrees] : cases) {
    stick.Hold(push);
    driver().Frames(1);
    // The degree factor of 3.1415 puts every angle a little off.
    EXPECT_NEAR(angle.Angle(), degrees, 0.02f) << push.x << "," << push.y;
    EXPECT_EQ(angle.Angle2(), angle.Angle());
  }
}

}  // namespace
}  // namespace game
