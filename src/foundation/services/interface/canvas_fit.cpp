#include "foundation/services/interface/canvas_fit.h"

#include <fmt/format.h>

#include "engine/scene/behaviour_type.h"
#include "engine/ui/canvas.h"
#include "foundation/logging/game_debug.h"
#include "foundation/services/interface/device_info.h"

namespace game {

REGISTER_BEHAVIOUR(CanvasFit);

void CanvasFit::OnStart() {
  if (DeviceInfo::isIpad()) return;
  scaleFactor = engine::ui::Canvas::FrameSize().x / 1080.f;
  GameDebug::LogShowy(fmt::format("canvas scale {}", scaleFactor), LogKind::MainThread);
}

}  // namespace game
