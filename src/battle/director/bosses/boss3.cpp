#include "battle/director/bosses/boss3.h"

#include "battle/entities/spawner.h"
#include "engine/scene/behaviour_type.h"
#include "foundation/services/sound/sfx.h"

namespace game {

REGISTER_BEHAVIOUR(Boss3);

void Boss3::fire() {
  PlaySE(Sfx::kBossShot);
  Spawner::Instance->InsBoss3Bullet(Position(), {0.f, 0.f, angles[static_cast<std::size_t>(times)]}, times, dmg);
  times = times == 5 ? 0 : times + 1;
}

// `Play` refuses every clip once the boss is dead, so a rush that a dying boss still slides through never replaces
// "Die", whose end alone ends the fight.
void Boss3::OnRushStart() { Play("Attack_Rush", true); }

void Boss3::AfterRush() { Attack(); }

// `Attack` makes the death test.
void Boss3::AfterWalk() { Attack(); }

}  // namespace game
