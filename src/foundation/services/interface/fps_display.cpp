#include "foundation/services/interface/fps_display.h"

#include <fmt/format.h>

#include "engine/scene/behaviour_type.h"
#include "engine/scene/game_time.h"
#include "engine/ui/canvas.h"

namespace game {

REGISTER_BEHAVIOUR(FPSDisplay);

namespace {

/// The share of each new frame's time in the running average: small enough that the digits stay readable.
constexpr float kSmoothing = 0.1f;
/// The readout is one such share of the frame's height.
constexpr int kHeightShares = 50;

}  // namespace

void FPSDisplay::Update() { deltaTime += (engine::game_time::RealDelta() - deltaTime) * kSmoothing; }

std::string FPSDisplay::Label() const {
  return fmt::format("FPS:{}", deltaTime > 0.f ? static_cast<int>(1.f / deltaTime) : 0);
}

engine::Vec2 FPSDisplay::BoxSize() const {
  const engine::Vec2 frame = engine::ui::Canvas::FrameSize();
  return {frame.x, static_cast<float>(static_cast<int>(frame.y) / kHeightShares)};
}

void FPSDisplay::OnOverlay(engine::ui::Overlay& overlay) {
  const engine::Vec2 box = BoxSize();
  overlay.Label({{0.f, 0.f}, box}, Label(), engine::Color{1.f, 0.f, 0.f, 1.f}, box.y);
}

}  // namespace game
