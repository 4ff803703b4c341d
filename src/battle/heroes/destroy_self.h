// Removes its scene object a set time after the object first starts: one-shot effects and shot visuals.
#pragma once

#include "engine/core/fields.h"
#include "engine/scene/behaviour.h"

namespace game {

class DestroySelf : public engine::Behaviour {
 public:
  /// Game seconds; 0 removes it at the end of its first frame.
  float time = 0.f;
  FIELDS(time)

  /// Gives `object` a life of that many game seconds from its next start.
  static void After(engine::Object& object, float seconds);

 protected:
  void OnStart() override;

 private:
  void Remove();
};

}  // namespace game
