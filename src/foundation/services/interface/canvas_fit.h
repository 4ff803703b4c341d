// Scales the interface with the screen's width on phones taller than 2:1; tablets and 16:9 phones keep the
// scale the scene gives.
#pragma once

#include "engine/core/fields.h"
#include "engine/scene/behaviour.h"

namespace game {

class CanvasFit : public engine::Behaviour {
 public:
  /// The canvas's scale factor: screen width over the 1080 the interface is drawn for.
  float scaleFactor = 1.f;
  FIELDS(scaleFactor)

 protected:
  void OnStart() override;
};

}  // namespace game
