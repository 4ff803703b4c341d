/*
 * Turns the share of a tween's time that has passed into its progress. Eased settles both ends
 * itself and hands the times between them to one formula. The power eases and the two flashes go
 * through small helpers, and nothing is kept between calls. In between, the back and elastic eases
 * can leave 0..1.
 */
#include "engine/tween/ease.h"

#include <cmath>

#include "engine/core/math.h"

namespace engine {
namespace {

constexpr float kBackOvershoot = 1.70158f;
constexpr int kFlashes = 3;

float Power(float t, int exponent) {
  float product = 1.f;
  for (int i = 0; i < exponent; ++i) product *= t;
  return product;
}

float In(float t, int exponent) { return Power(t, exponent); }
float Out(float t, int exponent) { return 1.f - Power(1.f - t, exponent); }
// Two mirrored halves that meet at 0.5; with exponent 2, t = 0.75 gives 1 - 0.5 * 0.25 = 0.875.
float InOut(float t, int exponent) {
  return t < 0.5f ? 0.5f * Power(2.f * t, exponent) : 1.f - 0.5f * Power(2.f - 2.f * t, exponent);
}

// Four parabolas, each shifted to its own low point. Neighbours meet at 1: at t = 1 / 2.75 the
// first gives 7.5625 / 7.5625, the second 0.25 + 0.75.
float OutBounce(float t) {
  constexpr float kSpring = 7.5625f, kSpan = 2.75f;
  if (t < 1.f / kSpan) return kSpring * t * t;
  if (t < 2.f / kSpan) {
    t -= 1.5f / kSpan;
    return kSpring * t * t + 0.75f;
  }
  if (t < 2.5f / kSpan) {
    t -= 2.25f / kSpan;
    return kSpring * t * t + 0.9375f;
  }
  t -= 2.625f / kSpan;
  return kSpring * t * t + 0.984375f;
}

/// A triangle wave over an odd number of half-waves, so that it starts on 0 and ends on 1.
float Flashes(float t, float parameter) {
  // Three flashes make five half-waves: t = 0.25 gives x = 1.25, on the falling second one, so
  // 0.75.
  const int flashes = parameter > 0.f ? static_cast<int>(std::round(parameter)) : kFlashes;
  const float x = t * static_cast<float>(2 * std::max(flashes, 1) - 1);
  const float half = std::floor(x);
  const float along = x - half;
  return static_cast<int>(half) % 2 == 0 ? along : 1.f - along;
}

}  // namespace

float Eased(Ease ease, float t, float parameter) {
  // Written as a negation so that a NaN also gives 0. The ends need their own returns, as InExpo
  // would start at 2^-10.
  if (!(t > 0.f)) return 0.f;
  if (t >= 1.f) return 1.f;
  const float back = parameter != 0.f ? parameter : kBackOvershoot;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return In(t, 2);
    case Ease::OutQuad: return Out(t, 2);
    case Ease::InOutQuad: return InOut(t, 2);
    case Ease::InCubic: return In(t, 3);
    case Ease::OutCubic: return Out(t, 3);
    case Ease::InOutCubic: return InOut(t, 3);
    case Ease::InQuart: return In(t, 4);
    case Ease::OutQuart: return Out(t, 4);
    case Ease::InOutQuart: return InOut(t, 4);
    case Ease::InSine: return 1.f - std::cos(t * kPi * 0.5f);
    case Ease::OutSine: return std::sin(t * kPi * 0.5f);
    case Ease::InOutSine: return 0.5f - 0.5f * std::cos(t * kPi);
    case Ease::InExpo: return std::exp2(10.f * t - 10.f);
    case Ease::OutExpo: return 1.f - std::exp2(-10.f * t);
    case Ease::InOutExpo: return t < 0.5f ? 0.5f * std::exp2(20.f * t - 10.f) : 1.f - 0.5f * std::exp2(10.f - 20.f * t);
    case Ease::InBack: return t * t * ((back + 1.f) * t - back);
    case Ease::OutBack: {
      const float u = t - 1.f;
      return 1.f + u * u * ((back + 1.f) * u + back);
    }
    case Ease::OutElastic: return std::exp2(-10.f * t) * std::sin((10.f * t - 0.75f) * (2.f * kPi / 3.f)) + 1.f;
    case Ease::OutBounce: return OutBounce(t);
    case Ease::Flash: return Flashes(t, parameter);
    case Ease::OutFlash: return Flashes(Out(t, 2), parameter);
  }
  return t;
}

}  // namespace engine
