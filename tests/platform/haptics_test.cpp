// The light impact: its rumble, the game's haptics until one is set, and a machine with no controller.
#include "platform/haptics/haptics.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/haptics/desktop_haptics.h"

namespace platform::haptics {
namespace {

class HapticsTest : public ::testing::Test {
 protected:
  void TearDown() override { Use(nullptr); }
};

TEST_F(HapticsTest, ALightImpactIsOneShortHighRumbleHandedToTheController) {
  std::vector<Rumble> taken;
  Use(std::make_unique<DesktopHaptics>([&](const Rumble& rumble) {
    taken.push_back(rumble);
    return true;
  }));
  Current().LightImpact();
  ASSERT_EQ(taken, std::vector<Rumble>{kLightImpact});
  EXPECT_GT(kLightImpact.high, kLightImpact.low);
  EXPECT_LE(kLightImpact.milliseconds, 100u) << "a tap, not a shake";
}

TEST_F(HapticsTest, WithoutAControllerOrBeforeOneIsSetAPulseDoesNothing) {
  Current().LightImpact();
  Use(MakeDesktopHaptics());  // the test machine has no controller attached
  Current().LightImpact();
  Current().LightImpact();
  Use(nullptr);
  Current().LightImpact();
}

}  // namespace
}  // namespace platform::haptics
