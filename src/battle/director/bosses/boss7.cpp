/*
 * Runs the fight as a chain of timed calls and tweens, in two phases. A chase fires turning
 * crosses and starts again a second after it completes, while hits test the health until a one-way
 * switch stops the chase for good. The walk to the middle, the pull of the hero and the firing
 * loop then follow, each started when the one before is done. Both phases share the two fire
 * timers and the cross's turn. The hero's switches, taken away on the way, are given back when the
 * firing starts or when the boss dies.
 */
#include "battle/director/bosses/boss7.h"

#include <cmath>
#include <memory>
#include <utility>

#include "battle/director/camera_mover.h"
#include "battle/entities/spawner.h"
#include "battle/heroes/hero_base.h"
#include "battle/heroes/hero_manager.h"
#include "engine/animation/skeleton.h"
#include "engine/core/log.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "foundation/services/sound/sfx.h"
#include "foundation/state/glabol_data.h"

namespace game {

REGISTER_BEHAVIOUR(Boss7);

namespace {
constexpr float kCreepSpeed = 0.4f;
/// The chase's speed once it has re-aimed.
constexpr float kChaseSpeed = 0.5f;
constexpr float kCrossPeriod = 0.75f;
constexpr float kRageCrossPeriod = 0.2f;
constexpr float kFanPeriod = 5.f;
constexpr float kCrossStep = 2.5f;
constexpr float kRageBulletLife = 1.f;
constexpr float kToCentreSpeed = 3.f;
constexpr float kPullSpeed = 4.f;
/// The hero stands this far below the stage's middle.
constexpr float kHeroBelow = 1.5f;
constexpr float kHeroZ = -2.f;
constexpr float kDegreesToRadians = 0.017453292f;
constexpr float kForever = 9999.f;
}  // namespace

void Boss7::Init(int bossID_, int hp_, int dmg_, float spd_, engine::ecs::Entity entity_,
                 engine::ecs::World& entityManager_) {
  BossBase::Init(bossID_, hp_, dmg_, spd_, entity_, entityManager_);
  CallAfter("normalAttack", 1.f, &Boss7::normalAttack);
}

void Boss7::Attack() { ++attackTimes; }

void Boss7::normalAttack() {
  if (isDead) return;
  Play("Move", true);
  // The first leg creeps; every re-aim after it goes a little faster.
  moveTc = Chase(
      kCreepSpeed,
      [this](float& speed) {
        speed = kChaseSpeed;
        const float dt = engine::game_time::Delta();
        fireTime += dt;
        fireTime2 += dt;
        // The timer restarts from 0 and drops what ran past 0.75, so a slow frame fires one cross,
        // not two.
        if (fireTime < kCrossPeriod) return;
        fireTime = 0.f;
        fireNormal();
      },
      [this] { CallAfter("normalAttack", 1.f, &Boss7::normalAttack); });
}

void Boss7::fireNormal() {
  const float life = rageSwitch ? kRageBulletLife : 0.f;
  for (const float arm : rotZ) {
    // Angles run clockwise from straight up, hence sine for x and cosine for y: arm 90 with a turn
    // of 0 fires along (1, 0).
    const float a = (arm + curRot) * kDegreesToRadians;
    Spawner::Instance->InsBoss7Bullet(Position(), {std::sin(a), std::cos(a), 0.f}, dmg, life);
  }
  curRot += kCrossStep;
  // A turn of 357.5 plus 2.5 makes 360 and goes back to 0. With arms 90 degrees apart the pattern
  // already repeats after 36 crosses.
  if (curRot >= 360.f) curRot -= 360.f;
}

void Boss7::BeHit() {
  BossBase::BeHit();
  check();
}

void Boss7::check() {
  if (isDead || rageSwitch || curHp > maxHp / 2) return;
  engine::LogInfo("狂暴");
  rageSwitch = true;
  Play("Idle", true);
  // The hit may land during a chase or in the second between two, so both the tween and the
  // pending call are stopped.
  moveTc.Kill();
  Cancel("normalAttack");
  controlBossInviable(true);
  PlaySE(Sfx::kBossRage);
  HeroManager& hero = *HeroManager::Instance;
  hero.InvincibleSwitch = true;
  hero.FireSwitch = false;
  CallAfter("rageShow", 1.f, &Boss7::rageShow);
}

void Boss7::rageShow() {
  if (isDead) return;
  Play("Move", true);
  const engine::Vec2 c = ArenaCentre();
  const engine::Vec3 target{c.x, c.y - kHeroBelow, kHeroZ};
  Face(c.x > Position().x ? 1.f : -1.f);
  HeroManager::Instance->MoveSwitch = false;
  stageFx = &EffectAt("Fx/FX_B007_J1_1", {c.x, c.y, 0.f});
  GlabolData::MirrorPos = {c.x, c.y, 0.f};
  WalkTo(c, kToCentreSpeed).OnComplete(this, [this, target] {
    if (engine::animation::TrackEntry* stomp = Play("Skill3", false)) {
      stomp->OnComplete({this, [this] { Play("Idle", true); }});
    }
    // The pull starts together with the stomp and does not depend on it, so it goes ahead even
    // when no track entry comes back.
    PullHero(target);
  });
}

void Boss7::PullHero(engine::Vec3 target) {
  HeroManager& manager = *HeroManager::Instance;
  HeroBase* hero = manager.HeroBaseProxy.Get();
  // Without a hero the rage starts at once, which also lifts the boss's own protection.
  if (!hero) return rageAttack();
  const float side = Position().x < hero->transform().Position().x ? -1.f : 1.f;
  const engine::Vec3 scale = hero->transform().LocalScale();
  // Only the side decides the sign, whatever way the hero was flipped: with the boss at x 0 and
  // the hero at 2, a scale of 0.8 or -0.8 becomes -0.8.
  hero->transform().SetLocalScale(engine::Vec3{side * std::abs(scale.x), scale.y, scale.z});
  hero->playAni("Idle");
  // The pull belongs to the boss: a boss gone in the middle of it leaves the hero where it is, free again.
  engine::tween::Move(hero->transform(), engine::XY(target), kPullSpeed)
      .SpeedBased()
      .Ease(engine::Ease::Linear)
      .OnComplete(this, [this, target] {
        // The tween moved x and y only; the target's z is first handed on here.
        if (JoystickMover* mover = CameraMover()) mover->SetMoverPos(target.x, target.y, target.z);
        HeroManager::Instance->ChangePos(target);
        rageAttack();
      });
}

void Boss7::rageAttack() {
  FreeHero();
  controlBossInviable(false);
  GlabolData::InHexCheck = true;
  rageFire();
}

void Boss7::rageFire() {
  rageTc = Drive(kForever, [this] {
    FaceHero();
    const float dt = engine::game_time::Delta();
    fireTime += dt;
    fireTime2 += dt;
    if (fireTime >= kRageCrossPeriod) {
      fireTime = 0.f;
      fireNormal();
    }
    // The chase adds to this timer but does not reset it: after 12 seconds of chasing, the first
    // fan comes with the rage's first step.
    if (fireTime2 >= kFanPeriod) {
      fireTime2 = 0.f;
      fireSpecial();
    }
  });
}

void Boss7::fireSpecial() {
  for (int offset = -1; offset <= 1; ++offset) {
    Spawner::Instance->InsBoss7Bullet2(Position(), offset, dmg, kRageBulletLife);
  }
  if (engine::animation::TrackEntry* roar = Play("Skill1", true)) {
    auto once = std::make_shared<bool>(false);
    roar->OnComplete({this, [this, once] {
                        // The roar loops and can complete again, so only its first end switches to
                        // the walk. The flag is shared so that copies of the callback see the same
                        // value.
                        if (std::exchange(*once, true)) return;
                        Play("Move", true);
                      }});
  }
}

void Boss7::FreeHero() {
  if (HeroManager* hero = HeroManager::Instance.Get()) {
    hero->InvincibleSwitch = false;
    hero->MoveSwitch = true;
    hero->FireSwitch = true;
  }
}

void Boss7::Dead() {
  if (isDead) return;
  rageTc.Kill();
  moveTc.Kill();
  if (stageFx) stageFx->Destroy();
  CancelAll();
  // This flag is global and would outlast the boss.
  GlabolData::InHexCheck = false;
  // A killing hit can start the rage: the hero must not stay untouchable, unarmed or held.
  if (rageSwitch) FreeHero();
  BossBase::Dead();
}

}  // namespace game
