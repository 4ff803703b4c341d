/*
 * Runs both attacks from one repeating call, where the parity of attackTimes picks the spread or
 * the burst. The burst is a second repeating call that counts its shots in times and cancels
 * itself by name.
 */
#include "battle/director/bosses/boss1.h"

#include "battle/entities/spawner.h"
#include "engine/animation/skeleton.h"
#include "engine/scene/behaviour_type.h"
#include "foundation/services/sound/sfx.h"
#include "foundation/services/sound/sound_manager.h"

namespace game {

REGISTER_BEHAVIOUR(Boss1);

namespace {
constexpr float kFirstAttack = 2.f;
constexpr float kShotPeriod = 0.3f;
constexpr int kBurstShots = 6;
}  // namespace

void Boss1::Init(int bossID_, int hp_, int dmg_, float spd_, engine::ecs::Entity entity_,
                 engine::ecs::World& entityManager_) {
  BossBase::Init(bossID_, hp_, dmg_, spd_, entity_, entityManager_);
  // Despite its name, attackDist serves as the seconds between attacks.
  CallEvery("Attack", kFirstAttack, attackDist, &Boss1::Attack);
  Play("Move", true);
}

void Boss1::Attack() {
  if (isDead) return;
  if (attackTimes % 2 == 1) {
    times = 0;
    // The first shot comes at once and the sixth 5 * 0.3 = 1.5 seconds later.
    CallEvery("InsOneBullet", 0.f, kShotPeriod, &Boss1::InsOneBullet);
  } else {
    PlayThenMove("Attack");
    for (int i = 0; i < 3; ++i) {
      Spawner::Instance->InsBoss1Bullet(Position(), {0.f, 0.f, angles[static_cast<std::size_t>(i)]}, i, dmg);
    }
  }
  ++attackTimes;
}

void Boss1::InsOneBullet() {
  if (isDead) return;
  if (SoundManager::Instance) SoundManager::Instance->PlaySE(Sfx::kBossShot);
  engine::animation::TrackEntry* shot = Play("Attack", false);
  // Index 1 is also the middle bullet of a spread, whose angle is 0 by default.
  Spawner::Instance->InsBoss1Bullet(Position(), {0.f, 0.f, 0.f}, 1, dmg);
  if (++times < kBurstShots) return;
  // Only the last shot's clip returns the boss to walking.
  Cancel("InsOneBullet");
  if (shot) shot->OnComplete({this, [this, shot] { onAttackFinish(*shot); }});
  times = 0;
}

}  // namespace game
