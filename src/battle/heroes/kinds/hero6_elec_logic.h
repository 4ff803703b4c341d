// The thunder caller's skill strikes: each call picks a point within two units of the hero, shows the bolt there
// and lands it 0.2 s later; with the hero's card a second bolt follows on the same spot.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/routine.h"

namespace game {

class ElecLogic : public engine::Behaviour {
 public:
  void Init();

 private:
  void insEntity();
  engine::Routine anthorTime(engine::Vec3 at);

  /// The point of the latest strike.
  engine::Vec3 pos{};
};

}  // namespace game
