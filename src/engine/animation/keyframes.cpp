/*
 * Maps curve names to curves and works out how far a value has moved between two keys.
 */
#include "engine/animation/keyframes.h"

#include <utility>

namespace engine::animation {

// On an unknown name `curve` is left as it was.
bool ReadCurve(std::string_view name, Curve& curve) {
  constexpr std::pair<std::string_view, Curve> kCurves[] = {{"linear", Curve::Linear},
                                                            {"stepped", Curve::Stepped},
                                                            {"in", Curve::EaseIn},
                                                            {"out", Curve::EaseOut},
                                                            {"inOut", Curve::EaseInOut}};
  for (const auto& [curveName, value] : kCurves) {
    if (name == curveName) {
      curve = value;
      return true;
    }
  }
  return false;
}

// At t = 0.25, EaseIn gives 0.0625, EaseOut 0.4375 and EaseInOut 0.125.
float Shape(Curve curve, float t) {
  // Quadratic eases: gentle enough for a bob, and they meet the keys without a jump.
  switch (curve) {
    // No progress at any `t`: the earlier key's value holds until the next key.
    case Curve::Stepped: return 0.f;
    case Curve::EaseIn: return t * t;
    case Curve::EaseOut: return t * (2.f - t);
    case Curve::EaseInOut: return t < 0.5f ? 2.f * t * t : 1.f - 2.f * (1.f - t) * (1.f - t);
    case Curve::Linear: break;
  }
  return t;
}

}  // namespace engine::animation
