/*
 * Runs one light ball through a repeating cycle: grow, wait or spiral, touch the hero, burst, hide
 * and grow again. `launch` is up only while the ball looks for the hero, and `isArrive` only while
 * it clings. Update hands an armed ball to Orbit or Spiral by its kind; a burst goes through
 * `fire`, and both a burst and a fade end in GrowBack, which raises `launch` again. The same
 * object is reused each time, hidden by a zero scale.
 */
#include "battle/director/bosses/light_ball_bullet.h"

#include "battle/entities/spawner.h"
#include "battle/heroes/hero_manager.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/game_time.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "foundation/services/sound/sfx.h"
#include "foundation/services/sound/sound_manager.h"

namespace game {

REGISTER_BEHAVIOUR(LightBallBullet);

namespace {
constexpr float kGrowSeconds = 0.5f;
constexpr float kHiddenSeconds = 3.f;
constexpr float kTouch = 0.5f;
constexpr float kCling = 0.2f;
constexpr float kFlightSpeed = 2.f;
constexpr float kClingSeconds = 2.f;
/// Units a second outward, along the ball's own turned axes.
constexpr float kDrift = 0.1f;
/// Degrees a second about the boss.
constexpr float kSpin = 180.f;
constexpr float kVanish = 5.f;
}  // namespace

void LightBallBullet::Init(int dmg_, int kind_, engine::Object& boss, int index_) {
  dmg = dmg_;
  kind = kind_;
  curBossTrans = &boss;
  index = index_;
  oriPos = transform().LocalPosition();
  if (kind == kSpiralling) {
    // The index wraps around the four starts: index 5 takes entry 1, (0, -1).
    const engine::Vec2 start = offsets[static_cast<std::size_t>(index) % offsets.size()];
    transform().SetLocalPosition(engine::Vec3{start.x, start.y, 0.f});
  }
  // Until the growth completes `launch` stays down, so a growing ball neither moves itself nor
  // reacts to the hero.
  engine::tween::Scale(transform(), engine::Vec2{1.f, 1.f}, kGrowSeconds)
      .Ease(engine::Ease::Linear)
      .OnComplete(this, [this] { launch = true; });
  // Freed only after it was placed, so the start offset counts from the parent, while later turns
  // and moves of that parent leave the ball alone.
  if (kind == kSpiralling) object().SetParent(nullptr, /*keepWorldPlace=*/true);
}

float LightBallBullet::DistanceToHero(engine::Vec3 at) {
  return engine::Distance(engine::XY(at), engine::XY(HeroManager::POS()));
}

void LightBallBullet::Update() {
  if (launch) {
    if (kind == kOrbiting) {
      Orbit();
    } else if (kind == kSpiralling) {
      Spiral();
    }
  }
  // Kept outside the `launch` test, since Orbit lowered that flag on touch. The place is written
  // every frame because the hero keeps moving.
  if (kind == kOrbiting && isArrive) transform().SetPosition(engine::XY(HeroManager::POS()));
}

void LightBallBullet::Orbit() {
  if (DistanceToHero(transform().Position()) >= kTouch) return;
  // Lowered at once, or the next frame would start a second flight.
  launch = false;
  mTc = engine::tween::Move(transform(), engine::XY(HeroManager::POS()), kFlightSpeed)
            .SpeedBased()
            .Ease(engine::Ease::Linear)
            .OnUpdate(this, [this] {
              if (DistanceToHero(transform().Position()) < kCling) {
                // From here Update holds the ball on the hero until the timer bursts it two
                // seconds later.
                mTc.Kill();
                isArrive = true;
                CallAfter("fire", kClingSeconds, &LightBallBullet::fire);
                return;
              }
              // The flight was given the hero's place at the touch; each update moves its end to
              // where the hero is now.
              mTc.ChangeEnd(engine::XY(HeroManager::POS()));
            });
}

void LightBallBullet::Spiral() {
  if (!curBossTrans) return;
  const float dt = engine::game_time::Delta();
  engine::Transform& place = transform();
  // Equal parts along both of the ball's axes, turned by its rotation: an unturned ball drifts
  // (0.002, 0.002) in a frame of 0.02 s, then swings 3.6 degrees about the boss.
  const engine::Vec2 drift =
      engine::Rotated(engine::Vec2{kDrift * dt, kDrift * dt}, place.Rotation() * engine::kRadiansPerDegree);
  place.SetPosition(engine::XY(place.Position()) + drift);
  const engine::Vec3 boss = curBossTrans->transform().Position();
  place.RotateAround(engine::XY(boss), kSpin * dt);
  if (DistanceToHero(place.Position()) < kTouch) {
    fire();
  } else if (engine::Distance(engine::XY(place.Position()), engine::XY(boss)) > kVanish) {
    // Too far out, the ball goes without a bullet, effect or sound.
    launch = false;
    isArrive = false;
    transform().SetLocalScale(engine::Vec3{0.f, 0.f, 0.f});
    GrowBack();
  }
}

void LightBallBullet::fire() {
  launch = false;
  isArrive = false;
  transform().SetLocalScale(engine::Vec3{0.f, 0.f, 0.f});
  const engine::Vec3 hero = HeroManager::POS();
  // The burst is placed on the hero and not on the ball, which may be up to half a unit away.
  Spawner::Instance->InsBoss6Bullet(hero, dmg);
  engine::Instantiate("Fx/FX_B008_J1_3").transform().SetPosition(hero);
  if (SoundManager::Instance) SoundManager::Instance->PlaySE(Sfx::kLightBallBurst);
  GrowBack();
}

void LightBallBullet::GrowBack() {
  engine::tween::Scale(transform(), engine::Vec2{1.f, 1.f}, kGrowSeconds)
      .Ease(engine::Ease::Linear)
      .Delay(kHiddenSeconds)
      .OnStart(this,
               [this] {
                 // A loose spiralling ball comes back beside the boss, where its spiral begins.
                 if (kind == kSpiralling && curBossTrans) {
                   const engine::Vec2 start = offsets[static_cast<std::size_t>(index) % offsets.size()];
                   // Without a parent, the ball needs the boss's present world position added to
                   // its start.
                   transform().SetPosition(engine::XY(curBossTrans->transform().Position()) + start);
                   transform().SetLocalRotation(0.f);
                 } else {
                   // Still a local place, so the ball returns to its slot wherever the group has
                   // turned meanwhile.
                   transform().SetLocalPosition(oriPos);
                 }
               })
      .OnComplete(this, [this] { launch = true; });
}

}  // namespace game
