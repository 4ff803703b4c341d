/*
 * Switches the particle systems to real time once, at the start, so one added later keeps its own
 * setting.
 */
#include "foundation/services/interface/real_particle_system.h"

#include "engine/animation/particle_system.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"

namespace game {

REGISTER_BEHAVIOUR(RealParticleSystem);

void RealParticleSystem::OnStart() {
  for (const auto& particles : object().GetAllInChildren<engine::animation::ParticleSystem>(true)) {
    particles->useRealTime = true;
  }
}

}  // namespace game
