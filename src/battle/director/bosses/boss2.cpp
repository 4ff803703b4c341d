#include "battle/director/bosses/boss2.h"

#include "battle/entities/spawner.h"
#include "engine/scene/behaviour_type.h"

namespace game {

REGISTER_BEHAVIOUR(Boss2);

namespace {
constexpr float kRestAfterRush = 2.f;
}

void Boss2::fire() {
  // No death test: a shot due while the dying boss is still there flies.
  for (int i = 0; i < 3; ++i) {
    Spawner::Instance->InsBoss2Bullet(Position(), {0.f, 0.f, angles[static_cast<std::size_t>(i)]}, i, dmg);
  }
}

void Boss2::OnAimStart() { Play("Attack_Ready", false); }

void Boss2::OnRushStart() { Play("Attack_Rush", true); }

void Boss2::AfterRush() { CallAfter("Attack", kRestAfterRush, &Boss2::Attack); }

void Boss2::AfterWalk() {
  if (!isDead) Attack();
}

}  // namespace game
