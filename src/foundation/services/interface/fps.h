// A frame-rate readout in a text: frames over real seconds, measured every `f_UpdateInterval` seconds.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine::ui {
class Text;
}

namespace game {

class FPS : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Text> fpsText;
  /// Real seconds between readings.
  float f_UpdateInterval = 0.5f;
  FIELDS(fpsText, f_UpdateInterval)

  /// The last reading.
  static inline float f_Fps = 0.f;

 protected:
  void OnStart() override;
  void Update() override;
  void LateUpdate() override;

 private:
  double lastInterval = 0.;
  int frames = 0;
};

}  // namespace game
