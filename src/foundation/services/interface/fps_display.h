// A smoothed frame-rate readout for development: its label and the box it stands in at the top left, one
// fiftieth of the screen high. Asks for 60 frames a second when created.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

namespace game {

class FPSDisplay : public engine::Behaviour {
 public:
  /// The engine's wished frame rate; the loop runs at its fixed 60 whatever it says.
  static inline int targetFrameRate = 0;

  /// "FPS:58", whole frames a second of the smoothed frame time.
  std::string Label() const;
  /// The box in canvas units from the top left, and the font size, which is its height.
  engine::Vec2 BoxSize() const;
  float DeltaTime() const { return deltaTime; }

 protected:
  void OnCreate() override { targetFrameRate = 60; }
  void Update() override;

 private:
  float deltaTime = 0.f;
};

}  // namespace game
