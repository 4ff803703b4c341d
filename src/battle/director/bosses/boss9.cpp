/*
 * Drives the boss as an endless loop: Attack draws a number, starts a jump, a chase with a rush,
 * or a burst of volleys, and each of these schedules the next Attack itself. The steps hand over
 * through delayed calls and animation ends, and test for death before going on, so a dead boss
 * drops out of the loop. The chase and the rush share one tween handle, and the jump keeps its
 * landing point in a member between its steps.
 */
#include "battle/director/bosses/boss9.h"

#include <cmath>

#include "battle/entities/spawner.h"
#include "battle/heroes/hero_manager.h"
#include "engine/animation/skeleton.h"
#include "engine/core/random.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "foundation/services/sound/sfx.h"

namespace game {

REGISTER_BEHAVIOUR(Boss9);

namespace {
constexpr float kChaseSpeed = 0.85f;
constexpr float kRushSpeed = 1.1f;
constexpr float kRest = 2.5f;
constexpr int kVolleys = 5;
constexpr float kVolleyGap = 0.2f;
/// Far outside any field: where the boss waits in the air.
constexpr engine::Vec3 kAloft{9999.f, 9999.f, 0.f};
constexpr int kRingBursts = 8;
constexpr float kRingRadius = 2.f;
constexpr float kTrailSeconds = 0.5f;
}  // namespace

void Boss9::Init(int bossID_, int hp_, int dmg_, float spd_, engine::ecs::Entity entity_,
                 engine::ecs::World& entityManager_) {
  BossBase::Init(bossID_, hp_, dmg_, spd_, entity_, entityManager_);
  CallAfter("Attack", 1.f, &Boss9::Attack);
}

void Boss9::Attack() {
  if (isDead) return;
  // Here the member holds the drawn number, not a count; whatever is neither 0 nor 1 fires the
  // volleys.
  attackTimes = engine::rng::Int(0, 3);
  switch (attackTimes) {
    case 0: skillJump(); break;
    case 1: skillMove(); break;
    default: {
      const engine::Vec3 hero = HeroManager::POS();
      const engine::Vec3 at = Position();
      // The aim is taken now, half a second before the first volley, and is not corrected as the
      // hero moves on.
      const float dire = AngleFromUp(engine::Normalize(engine::Vec2{hero.x - at.x, hero.y - at.y}));
      Play("Attack", false);
      StartRoutine(fireNormal(dire));
      // Counted from the draw: the volleys take 0.5 + 5 * 0.2 = 1.5 seconds, which leaves 2.5 for
      // resting, as much as after the other attacks.
      CallAfter("Attack", 4.f, &Boss9::Attack);
      break;
    }
  }
}

engine::Routine Boss9::fireNormal(float dire) {
  co_await engine::WaitSeconds(0.5f);
  FaceHero();
  for (int volley = 0; volley < kVolleys; ++volley) {
    PlaySE(Sfx::kBossShot);
    const float side = Facing();
    for (const float offset : offsets) {
      const float a = (dire + offset) * engine::kRadiansPerDegree;
      // The facing mirrors x only: an angle of 90 gives (1, 0) with facing 1 and (-1, 0) with
      // facing -1.
      const engine::Vec2 along = engine::Normalize(engine::Vec2{std::sin(a * side), std::cos(a)});
      const engine::Vec3 direction{along.x, along.y, 0.f};
      Spawner::Instance->InsBoss9Bullet(Position(), direction, dmg, Angle(direction));
    }
    co_await engine::WaitSeconds(kVolleyGap);
  }
  if (!isDead) Play("Idle", true);
}

float Boss9::Angle(engine::Vec3 direction) const {
  const float theta = AngleFromUp(engine::XY(direction));
  // Turns the angle from up into the bullet's rotation, which depends on the side faced: 90 stays
  // 90 with facing -1 and becomes 270 otherwise.
  return Facing() == -1.f ? theta : 360.f - theta;
}

void Boss9::skillMove() {
  if (isDead) return;
  Play("Move", true);
  mTc = Chase(kChaseSpeed);
  CallAfter("skillRush", 3.f, &Boss9::skillRush);
}

void Boss9::skillRush() {
  // Stopped before the death test, so the chase ends for a dead boss too, and before the handle is
  // reused for the rush.
  mTc.Kill();
  if (isDead) return;
  Play("Move Fast", true);
  mTc = Chase(kRushSpeed);
  CallAfter("rushFinish", 1.f, &Boss9::rushFinish);
}

void Boss9::rushFinish() {
  mTc.Kill();
  if (isDead) return;
  Play("Idle", true);
  CallAfter("Attack", kRest, &Boss9::Attack);
}

void Boss9::skillJump() {
  if (isDead) return;
  // Untouchable from the take-off until its landing mark is down.
  controlBossInviable(true);
  PlaySE(Sfx::kBossLeap);
  engine::animation::TrackEntry* up = Play("Jump Out", false);
  if (!up) return;
  up->OnComplete({this, [this] {
                    // The take-off effect needs the ground position, so it comes before the move
                    // aloft.
                    EffectAt("Fx/FX_B009_J2_1", Position());
                    transform().SetPosition(kAloft);
                    CallAfter("skillJumpIn", 1.5f, &Boss9::skillJumpIn);
                  }});
}

void Boss9::skillJumpIn() {
  if (isDead) return;
  // The landing point is fixed a second before the boss comes down on it, which gives the hero
  // that time to walk away.
  point = HeroManager::POS();
  point.z = 0.f;
  EffectAt("Fx/FX_B009_J2_2", point);
  controlBossInviable(false);
  CallAfter("bossJumpFinish", 1.f, &Boss9::bossJumpFinish);
}

void Boss9::bossJumpFinish() {
  if (isDead) return;
  transform().SetPosition(point);
  PlaySE(Sfx::kBossSlam);
  // Copied because the trails' callbacks may run after the boss is gone and must not reach into
  // it.
  const int damage = dmg;
  for (int i = 0; i < kRingBursts; ++i) {
    // Eight directions 45 degrees apart, clockwise from up: number 2 is at 90 and flies along (1,
    // 0), its trail turned by -90 to match.
    const float a = static_cast<float>(i) * (360.f / kRingBursts) * engine::kRadiansPerDegree;
    const engine::Vec2 d{std::sin(a), std::cos(a)};
    engine::Object& trail = EffectAt("Fx/FX_B009_J2_3_Trail", point);
    trail.transform().SetLocalRotation(-static_cast<float>(i) * (360.f / kRingBursts));
    // The trail owns its burst: one already flying lands even if the boss falls meanwhile.
    engine::Object* flying = &trail;
    engine::tween::Move(trail.transform(), engine::XY(point) + d * kRingRadius, kTrailSeconds)
        .Ease(engine::Ease::Linear)
        .OnComplete(flying, [flying, damage] {
          const engine::Vec3 at = flying->transform().Position();
          if (Spawner::Instance) Spawner::Instance->InsBoss6Bullet(at, damage);
          engine::Object& burst = EffectAt("Fx/FX_B009_J2_1", at);
          burst.transform().SetLocalScale(engine::Vec3{0.5f, 0.5f, 1.f});
          flying->Destroy();
        });
  }
  engine::animation::TrackEntry* down = Play("Junp Down", false);
  if (!down) return;
  down->OnComplete({this, [this] {
                      // The boss can die while the landing animation plays; then neither the idle
                      // pose nor the next attack may start.
                      if (isDead) return;
                      Play("Idle", true);
                      CallAfter("Attack", kRest, &Boss9::Attack);
                    }});
}

}  // namespace game
