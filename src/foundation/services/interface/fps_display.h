// A smoothed frame-rate readout for development, painted in red over the whole interface at the top left, one
// fiftieth of the screen high. Asks for 60 frames a second when created.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/ui/overlay.h"

namespace game {

class FPSDisplay : public engine::ui::OverlayPainter {
 public:
  /// The engine's wished frame rate; the loop runs at its fixed 60 whatever it says.
  static inline int targetFrameRate = 0;

  /// "FPS:58", whole frames a second of the smoothed frame time.
  std::string Label() const;
  /// The box in canvas units from the top left, and the font size, which is its height.
  engine::Vec2 BoxSize() const;
  float DeltaTime() const { return deltaTime; }

  void OnOverlay(engine::ui::Overlay& overlay) override;

 protected:
  void OnCreate() override { targetFrameRate = 60; }
  void Update() override;

 private:
  float deltaTime = 0.f;
};

}  // namespace game
