// Keeps the particles of its object and children moving while the game is paused, as the pop-ups over a pause
// want.
#pragma once

#include "engine/scene/behaviour.h"

namespace game {

class RealParticleSystem : public engine::Behaviour {
 protected:
  void OnStart() override;
};

}  // namespace game
