/*
 * Runs the boss as a chain of delayed calls: `Attack` picks a skill by `attackTimes`, and the last
 * step of each skill books the next `Attack` after `restTime`. The chain hangs on those bookings
 * and on clip ends, so a step that returns on `isDead` ends it. The burrow hands its strike point
 * from step to step in `tarPos`; the tornado works through `launchTor`, which `LateUpdate` reads.
 */
#include "battle/director/bosses/boss13.h"

#include "battle/entities/spawner.h"
#include "battle/heroes/hero_manager.h"
#include "engine/animation/skeleton.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"
#include "foundation/services/sound/sfx.h"

namespace game {

REGISTER_BEHAVIOUR(Boss13);

namespace {
constexpr float kPunchSpeed = 1.f;
constexpr float kPunchSeconds = 6.f;
constexpr float kTornadoSeconds = 9.f;
/// Units a second the tornado draws the hero in.
constexpr float kPull = 1.6f;
constexpr int kSkills = 3;
}  // namespace

void Boss13::Init(int bossID_, int hp_, int dmg_, float spd_, engine::ecs::Entity entity_,
                  engine::ecs::World& entityManager_) {
  BossBase::Init(bossID_, hp_, dmg_, spd_, entity_, entityManager_);
  Play("Idle", true);
  CallAfter("Attack", 1.f, &Boss13::Attack);
}

// `attackTimes` moves on before the skill starts and wraps at 3, so the order is 0, 1, 2, 0:
// chase, burrow, tornado.
void Boss13::Attack() {
  if (isDead) return;
  const int k = attackTimes;
  attackTimes = (attackTimes + 1) % kSkills;
  switch (k) {
    case 0: skillMove(); break;
    case 1: jumpIn(); break;
    default: skillTornado(); break;
  }
}

void Boss13::skillMove() {
  if (isDead) return;
  Play("Punch", true);
  mTc = Chase(kPunchSpeed);
  CallAfter("rushFinish", kPunchSeconds, &Boss13::rushFinish);
}

void Boss13::rushFinish() {
  mTc.Kill();
  if (isDead) return;
  Play("Idle", true);
  CallAfter("Attack", restTime, &Boss13::Attack);
}

void Boss13::jumpIn() {
  // Untouchable until it has burst out again: it cannot die underground.
  controlBossInviable(true);
  if (engine::animation::TrackEntry* in = Play("Jump_in", false)) {
    in->OnComplete({this, [this] {
                      if (!isDead) CallAfter("outAttack", 2.f, &Boss13::outAttack);
                    }});
  }
  tarPos = Position();
  CallAfter("playFx2", 0.8f, &Boss13::playFx2);
}

void Boss13::playFx1() { EffectAt("Fx/FX_B013_S_T", tarPos); }

void Boss13::playFx2() {
  PlaySE(Sfx::kBossBurrow);
  EffectAt("Fx/FX_B013_S_2", tarPos);
}

void Boss13::outAttack() {
  if (isDead) return;
  // The point is fixed here and struck a second later where it was marked, wherever the hero has
  // gone since.
  tarPos = HeroManager::POS();
  playFx1();
  CallAfter("realDmg", 1.f, &Boss13::realDmg);
}

void Boss13::realDmg() {
  if (isDead) return;
  PlaySE(Sfx::kBossSlam);
  EffectAt("Fx/FX_B013_S_1", tarPos);
  EffectAt("Fx/FX_B013_S_0", tarPos);
  Spawner::Instance->InsBoss13Bullet(tarPos, dmg);
  // The test reads the count before adding: the first strike sees 0 and books another, the second
  // sees 1 and leads to the burst out.
  if (outTimes++ == 1) {
    CallAfter("delayOut", 1.f, &Boss13::delayOut);
  } else {
    CallAfter("outAttack", 2.f, &Boss13::outAttack);
  }
}

void Boss13::delayOut() {
  if (isDead) return;
  // Both delays count from here, so the last mark shows one second before the burst.
  CallAfter("delayOutFinal", 1.f, &Boss13::delayOutFinal);
  CallAfter("jumpOut", 2.f, &Boss13::jumpOut);
}

void Boss13::delayOutFinal() {
  tarPos = HeroManager::POS();
  playFx1();
}

void Boss13::jumpOut() {
  if (isDead) return;
  outTimes = 0;
  transform().SetPosition(tarPos);
  if (engine::animation::TrackEntry* out = Play("Jump_out", false)) {
    out->OnComplete({this, [this] {
                       if (isDead) return;
                       Play("Idle", true);
                       controlBossInviable(false);
                       Spawner::Instance->InsBoss13Bullet(tarPos, dmg);
                       CallAfter("Attack", restTime, &Boss13::Attack);
                     }});
  }
  CallAfter("playFx2", 0.15f, &Boss13::playFx2);
}

void Boss13::skillTornado() {
  if (isDead) return;
  stormFx = &EffectAt("Fx/FX_B013_D_1", Position());
  PlaySE(Sfx::kBossTornado);
  Play("Tornado", false);
  CallAfter("tornadoFinish", kTornadoSeconds, &Boss13::tornadoFinish);
  launchTor = true;
}

void Boss13::tornadoFinish() {
  if (isDead) return;
  launchTor = false;
  Play("Idle", true);
  CallAfter("Attack", restTime, &Boss13::Attack);
}

void Boss13::LateUpdate() {
  if (launchTor) suction();
}

void Boss13::suction() {
  FaceHero();
  const engine::Vec3 hero = HeroManager::POS();
  const engine::Vec3 at = Position();
  direction = {hero.x - at.x, hero.y - at.y, 0.f};
  // In the plane only, as `direction` has z 0. With a frame of 0.02 seconds the step is 0.032: a
  // hero 3 units to the right ends 2.968 away.
  const engine::Vec3 pull = engine::Normalize(direction) * (engine::game_time::Delta() * kPull);
  HeroManager::Instance->SyncPos2(hero - pull);
}

void Boss13::Dead() {
  if (isDead) return;
  BossBase::Dead();
  // `tornadoFinish` returns early on a dead boss and `LateUpdate` has no death test, so the pull
  // must be switched off here.
  launchTor = false;
  if (stormFx) stormFx->Destroy();
}

}  // namespace game
