#include "foundation/services/interface/canvas_fit.h"

#include <fmt/format.h>

#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "foundation/logging/game_debug.h"
#include "foundation/services/interface/device_info.h"

namespace game {

REGISTER_BEHAVIOUR(CanvasFit);

namespace {

/// The interface's width in its own units, which the scenes are laid out for.
constexpr float kDesignWidth = 1080.f;

}  // namespace

float CanvasFit::ScaleFactor() {
  // The picture's width in window pixels: the frame is `kDesignWidth` units across at the fit's pixels a unit.
  const float screenWidth = engine::ui::Canvas::FrameSize().x * engine::ui::Canvas::FitScale();
  return screenWidth / kDesignWidth;
}

void CanvasFit::OnStart() {
  if (DeviceInfo::isIpad()) return;
  if (!canvasScaler) canvasScaler = object().Get<engine::ui::Canvas>();
  const float factor = ScaleFactor();
  canvasScaler->scaleFactor = factor;
  canvasScaler->Fit();
  GameDebug::LogShowy(fmt::format("{}", factor), LogKind::MainThread);
}

}  // namespace game
