// Scales the interface with the screen's width on phones taller than 2:1; tablets and 16:9 phones keep the
// scale the scene gives.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine::ui {
class Canvas;
}

namespace game {

class CanvasFit : public engine::Behaviour {
 public:
  /// The canvas it scales; the one on its own object when the scene names none.
  engine::Ref<engine::ui::Canvas> canvasScaler;
  FIELDS(canvasScaler)

  /// Screen pixels across over the 1080 units the interface is drawn for.
  static float ScaleFactor();

 protected:
  void OnStart() override;
};

}  // namespace game
