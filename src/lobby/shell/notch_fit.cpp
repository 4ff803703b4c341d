/*
 * Adjusts the element's anchors once, at creation, and only when DeviceInfo reports a notch.
 */
#include "lobby/shell/notch_fit.h"

#include "engine/scene/behaviour_type.h"
#include "engine/scene/transform.h"
#include "foundation/services/interface/device_info.h"

namespace game {

REGISTER_BEHAVIOUR(NotchFit);

void NotchFit::Fit(engine::RectLayout& rect) {
  // Every nonzero anchor is replaced, not just one at the top: 0.5 would also become 0.97.
  if (rect.anchorMax.y != 0.f) rect.anchorMax.y = kBelowCutOut;
  if (rect.anchorMin.y != 0.f) rect.anchorMin.y = kBelowCutOut;
}

void NotchFit::OnCreate() {
  if (DeviceInfo::IsNotch()) Fit(transform().Layout());
}

}  // namespace game
