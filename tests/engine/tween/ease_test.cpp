// Eases and keyframed curves.
#include <gtest/gtest.h>

#include "engine/tween/curve.h"
#include "engine/tween/ease.h"

namespace engine {
namespace {

TEST(EaseTest, EveryEaseStartsAndEndsExactlyAndHitsItsMidpoint) {
  struct Case {
    Ease ease;
    float half;
  };
  const Case cases[] = {
      {Ease::Linear, 0.5f},          {Ease::InQuad, 0.25f},        {Ease::OutQuad, 0.75f},
      {Ease::InOutQuad, 0.5f},       {Ease::InCubic, 0.125f},      {Ease::OutCubic, 0.875f},
      {Ease::InOutCubic, 0.5f},      {Ease::InQuart, 0.0625f},     {Ease::OutQuart, 0.9375f},
      {Ease::InOutQuart, 0.5f},      {Ease::InSine, 0.2928932f},   {Ease::OutSine, 0.7071068f},
      {Ease::InOutSine, 0.5f},       {Ease::InExpo, 0.03125f},     {Ease::OutExpo, 0.96875f},
      {Ease::InOutExpo, 0.5f},       {Ease::InBack, -0.0876975f},  {Ease::OutBack, 1.0876975f},
      {Ease::OutElastic, 1.015625f}, {Ease::OutBounce, 0.765625f}, {Ease::Flash, 0.5f},
      {Ease::OutFlash, 0.25f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    // The ends are compared for equality, not nearness, so that a finished tween can land on its
    // exact end value. Input outside 0 to 1 is held to the nearer end, also for eases that
    // overshoot on the way.
    EXPECT_EQ(Eased(c.ease, 0.f), 0.f);
    EXPECT_EQ(Eased(c.ease, 1.f), 1.f);
    EXPECT_EQ(Eased(c.ease, -0.5f), 0.f);
    EXPECT_EQ(Eased(c.ease, 1.5f), 1.f);
    // The midpoints tell the formulas apart: 0.5 to the fourth power is 0.0625 for InQuart, and
    // OutQuart mirrors it to 0.9375.
    EXPECT_NEAR(Eased(c.ease, 0.5f), c.half, 1e-5f);
  }
}

TEST(EaseTest, FlashesGoBetweenTheEndsAsOftenAsAsked) {
  // Three flashes: five half-waves, at the end at 0.2, 0.6 and 1, back at the start at 0.4 and 0.8.
  EXPECT_NEAR(Eased(Ease::Flash, 0.2f), 1.f, 1e-5f);
  EXPECT_NEAR(Eased(Ease::Flash, 0.4f), 0.f, 1e-5f);
  EXPECT_NEAR(Eased(Ease::Flash, 0.8f), 0.f, 1e-5f);
  // The third argument replaces the default count. Two flashes make three half-waves, so 0.25 lies
  // at 0.75 of the first rise.
  EXPECT_NEAR(Eased(Ease::Flash, 0.25f, 2.f), 0.75f, 1e-5f);
  // For OutBack the same argument is the overshoot: 1 + 0.25 * (-2 + 3) = 1.25.
  EXPECT_NEAR(Eased(Ease::OutBack, 0.5f, 3.f), 1.f + 0.25f * (4.f * -0.5f + 3.f), 1e-5f);
}

TEST(EaseTest, ACurveIsStraightBetweenItsPointsAndFlatBeyondThem) {
  // The points are given out of time order on purpose; the curve has to sort them by their first
  // number.
  const Curve hop({{1.f, 0.f}, {0.f, 0.f}, {0.25f, 1.f}});
  EXPECT_EQ(hop.Evaluate(-1.f), 0.f);
  EXPECT_EQ(hop.Evaluate(0.125f), 0.5f);
  EXPECT_EQ(hop.Evaluate(0.25f), 1.f);
  // 0.625 is halfway from 0.25 to 1, so the value is halfway from 1 down to 0.
  EXPECT_EQ(hop.Evaluate(0.625f), 0.5f);
  EXPECT_EQ(hop.Evaluate(2.f), 0.f);
  // A curve without points returns its input unchanged.
  EXPECT_EQ(Curve().Evaluate(0.3f), 0.3f);
}

}  // namespace
}  // namespace engine
