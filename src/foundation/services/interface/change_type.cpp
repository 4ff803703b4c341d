/*
 * Shapes the elapsed share of the time by the chosen curve, then scales it by the span; the share
 * is not clamped, so callers stop at the duration.
 */
#include "foundation/services/interface/change_type.h"

#include <cmath>
#include <numbers>

namespace game {

std::unique_ptr<ChangeTypeBase> ChangeTypeBase::Make(ChangeType type, int startNum, int targetNum, float duration) {
  switch (type) {
    case ChangeType::Easein: return std::make_unique<EaseinType>(startNum, targetNum, duration);
    case ChangeType::Easeout: return std::make_unique<EaseoutType>(startNum, targetNum, duration);
    default: return std::make_unique<LinearType>(startNum, targetNum, duration);
  }
}

int LinearType::ChangeText(float time) const { return static_cast<int>(Share(time) * Span()); }

int EaseinType::ChangeText(float time) const {
  // Half way through a change of 100 this gives 25, where linear gives 50 and ease out 70.
  const float t = Share(time);
  return static_cast<int>(t * t * Span());
}

int EaseoutType::ChangeText(float time) const {
  return static_cast<int>(std::sin(Share(time) * std::numbers::pi_v<float> / 2.f) * Span());
}

}  // namespace game
