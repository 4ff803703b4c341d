// The spawner's boss hazards: bullets and ground hits, the beams of the laser boss and the blades of the blade boss.
// Each is only made and set up here; the hazard systems move them and hit the hero.
#include "battle/entities/components/boss_components.h"
#include "battle/entities/components/enemy_components.h"
#include "battle/entities/components/managed_components.h"
#include "battle/entities/components/tags.h"
#include "battle/entities/spawner.h"
#include "engine/ecs/transform.h"
#include "engine/ecs/world.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/object.h"

namespace game {

using engine::Vec3;
using engine::ecs::Entity;

namespace {

/// The trail of the petrifying bullet outlives most bullets and then goes by itself.
constexpr float kTrailSeconds = 5.f;
/// A punch or a blast is there for a moment only.
constexpr float kBlastSeconds = 0.1f;
constexpr float kBladeRange = 0.5f;
// Half of the beam's width, so a beam covers 0.8 units across.
constexpr float kBeamHalfWidth = 0.4f;
// Both kinds of beam carry this wait in their `LaserTag`; nothing here counts it down.
constexpr float kBeamDelay = 0.8f;
/// A standing beam's band reaches far along y; only its x is tested.
constexpr float kStandingBeamHalfHeight = 5.f;
constexpr float kStandingBeamSeconds = 5.f;
constexpr float kSweepingBeamSeconds = 3.f;

// Fills the four fields that the boss bullets vary most. The rest keep the tag's defaults, so a
// caller sets only the damage and the flags its kind needs.
BossBulletTag Aimed(float spd, float range, Vec3 direction, int offset) {
  return {.spd = spd, .Range = range, .direction = direction, .offset = offset};
}

}  // namespace

// The common path of the boss bullets: copy the template, place it, then store the tag. Callers
// complete the tag before the call and use the returned entity for whatever their kind adds, such
// as a lifetime, a spin or a fixed turn.
Entity Spawner::InsBossBullet(Entity prefab, Vec3 pos, const BossBulletTag& tag) {
  engine::ecs::World& world = EntityManagerProxy();
  const Entity bullet = world.Instantiate(prefab);
  world.Set(bullet, engine::ecs::Translation{pos});
  world.Set(bullet, tag);
  // A template's own turn is kept. Either way the bullet has a rotation from here on, which
  // `InsBoss9Bullet` relies on when it sets one.
  if (!world.Has<engine::ecs::Rotation>(bullet)) world.Add(bullet, engine::ecs::Rotation{});
  return bullet;
}

void Spawner::SetBulletLifetime(Entity bullet, float lifeTime) {
  // Zero is a marker passed in by the caller, not a computed time, so the exact comparison is
  // enough.
  if (lifeTime != 0.f) EntityManagerProxy().Set(bullet, Lifetime{lifeTime});
}

void Spawner::InsBoss1Bullet(Vec3 pos, Vec3 dire, int index, int dmg) {
  // The tag counts turning steps from 0: index 1 flies along `dire` itself, while index 3 stores 2
  // steps, a turn of 90 degrees.
  BossBulletTag tag = Aimed(1.f, 0.2f, dire, index - 1);
  tag.Damage = dmg;
  tag.rebound = true;
  InsBossBullet(bossBullet1Entity, pos, tag);
}

void Spawner::InsBoss2Bullet(Vec3 pos, Vec3 dire, int index, int dmg) {
  // Same reach and step count as the first boss's bullet, but the tag's speed is 0 and the rebound
  // flag stays unset.
  BossBulletTag tag = Aimed(0.f, 0.2f, dire, index - 1);
  tag.Damage = dmg;
  InsBossBullet(bossBullet2Entity, pos, tag);
}

void Spawner::InsBoss3Bullet(Vec3 pos, Vec3 dire, int index, int dmg) {
  // Speed 0 like the second boss's bullet, with the rebound flag of the first.
  BossBulletTag tag = Aimed(0.f, 0.2f, dire, index - 1);
  tag.Damage = dmg;
  tag.rebound = true;
  InsBossBullet(bossBullet3Entity, pos, tag);
}

void Spawner::InsBoss4Bullet(Vec3 pos, int dmg) {
  // A ground hit has no aim, so direction and steps stay zero; its reach of 0.5 is two and a half
  // times that of the volley bullets above.
  BossBulletTag tag = Aimed(0.f, 0.5f, {}, 0);
  tag.Damage = dmg;
  InsBossBullet(bossBullet4Entity, pos, tag);
}

void Spawner::InsBoss5Bullet(Vec3 pos, int dmg) {
  BossBulletTag tag = Aimed(0.f, 0.5f, {}, 0);
  tag.Damage = dmg;
  tag.isTrackingBullet = true;
  // The spin is added after the common path, which has made sure there is a rotation to turn.
  EntityManagerProxy().Add(InsBossBullet(bossBullet5Entity, pos, tag), RotComponent{});
}

void Spawner::InsBoss6Bullet(Vec3 pos, int dmg) {
  BossBulletTag tag = Aimed(0.f, 0.5f, {}, 0);
  tag.Damage = dmg;
  InsBossBullet(bossBullet6Entity, pos, tag);
}

// Forwards instead of repeating the set-up, so a change to the sixth boss's hit changes this one
// too.
void Spawner::InsBoss8Bullet(Vec3 pos, int dmg) { InsBoss6Bullet(pos, dmg); }

void Spawner::InsBoss7Bullet(Vec3 pos, Vec3 dire, int dmg, float lifeTime) {
  BossBulletTag tag = Aimed(1.f, 0.25f, dire, 0);
  // There is no volley index here, so the steps are 0 and `hasInit` goes out already set, as in
  // `InsBoss9Bullet`.
  tag.hasInit = true;
  tag.Damage = dmg;
  tag.touchDes = true;
  SetBulletLifetime(InsBossBullet(bossBullet7Entity, pos, tag), lifeTime);
}

void Spawner::InsBoss7Bullet2(Vec3 pos, int offset, int dmg, float lifeTime) {
  // Here `offset` is stored as given, without the subtraction the volley bullets make, so the
  // caller counts from 0. The direction is left zero.
  BossBulletTag tag = Aimed(1.f, 0.25f, {}, offset);
  tag.Damage = dmg;
  tag.isPetrifactionBullet = true;
  tag.touchDes = true;
  const Entity bullet = InsBossBullet(bossBullet7Entity2, pos, tag);
  engine::Object& trail = engine::Instantiate("Fx/FX_B007_S1_1_Trail");
  trail.transform().SetPosition(pos);
  // The timer holds a reference that can be asked whether the trail still exists, because the
  // trail may be destroyed before its five seconds are up.
  engine::Ref<engine::Object> kept = &trail;
  CallAfter("", kTrailSeconds, [kept] {
    if (engine::Object* shown = kept.Get()) shown->Destroy();
  });
  // Links the trail to the bullet entity; its removal after five seconds is timed separately from
  // the bullet's own lifetime.
  EntityManagerProxy().Add(bullet, PrefabTag{.prefab = &trail});
  SetBulletLifetime(bullet, lifeTime);
}

void Spawner::InsBoss9Bullet(Vec3 pos, Vec3 dire, int dmg, float angle) {
  BossBulletTag tag = Aimed(0.f, 0.2f, dire, 0);
  tag.hasInit = true;
  tag.Damage = dmg;
  tag.stopRot = true;
  const Entity bullet = InsBossBullet(bossBullet9Entity, pos, tag);
  // Must follow `InsBossBullet`, which guarantees the rotation being overwritten; `stopRot` marks
  // the turn as one to keep.
  EntityManagerProxy().Set(bullet, engine::ecs::Rotation::FromDegrees(angle));
}

void Spawner::InsBoss13Bullet(Vec3 pos, int dmg) {
  // Uses the fourth boss's template with a smaller reach, 0.3 instead of 0.5, and ends on its
  // first touch.
  BossBulletTag tag = Aimed(0.f, 0.3f, {}, 0);
  tag.Damage = dmg;
  tag.touchDes = true;
  EntityManagerProxy().Set(InsBossBullet(bossBullet4Entity, pos, tag), Lifetime{kBlastSeconds});
}

void Spawner::InsBoss14Bullet1(Vec3 pos, int dmg) {
  // The same template, reach and duration as `InsBoss13Bullet`, but `touchDes` is left at its
  // default.
  BossBulletTag tag = Aimed(0.f, 0.3f, {}, 0);
  tag.Damage = dmg;
  EntityManagerProxy().Add(InsBossBullet(bossBullet4Entity, pos, tag), Lifetime{kBlastSeconds});
}

void Spawner::InsBoss14Bullet(Vec3 pos, Vec3 dire, int index, int dmg) {
  BossBulletTag tag = Aimed(1.f, 0.3f, dire, index - 1);
  tag.Damage = dmg;
  InsBossBullet(bossBullet14Entity, pos, tag);
}

// Speed 0 and no direction or end point make this the standing kind. A beam placed at x = 2 covers
// x from 1.6 to 2.4.
void Spawner::InsBoss11Laser(Vec3 pos, int dmg, engine::Object& fx) {
  engine::ecs::World& world = EntityManagerProxy();
  const Entity laser = world.Instantiate(bossBullet11Entity);
  world.Add(laser, PrefabTag{.prefab = &fx});
  world.Set(laser, engine::ecs::Translation{pos});
  world.Set(laser, LaserTag{.Dmg = dmg,
                            .Spd = 0.f,
                            .KeepTime = kStandingBeamSeconds,
                            .DelayTime = kBeamDelay,
                            .InsPos = pos,
                            .OffsetX = kBeamHalfWidth,
                            .OffsetY = kStandingBeamHalfHeight});
}

// Start, direction and end all go into the tag, and the hazard system does the moving. The half
// width serves for both axes, because the beam may sweep along either one.
void Spawner::InsBoss11Laser(int dmg, engine::Object& fx, Vec3 pos, float speed, Vec3 dir, Vec3 end) {
  engine::ecs::World& world = EntityManagerProxy();
  const Entity laser = world.Instantiate(bossBullet11Entity);
  world.Add(laser, PrefabTag{.prefab = &fx});
  world.Set(laser, engine::ecs::Translation{pos});
  world.Set(laser, LaserTag{.Dmg = dmg,
                            .Spd = speed,
                            .KeepTime = kSweepingBeamSeconds,
                            .DelayTime = kBeamDelay,
                            .InsPos = pos,
                            .EndPos = end,
                            .OffsetX = kBeamHalfWidth,
                            .OffsetY = kBeamHalfWidth,
                            .Direction = dir});
}

// Takes no position, since the blade's place comes from `bladeObj` through the follow tag.
void Spawner::InsBoss10Blade(int dmg, engine::Object& bladeObj) {
  engine::ecs::World& world = EntityManagerProxy();
  const Entity blade = world.Instantiate(bossBullet10Entity);
  world.Add(blade, FollowGameObjectTag{.TargetGameObject = &bladeObj});
  // The follower puts it on the blade before any hit test.
  world.Set(blade, engine::ecs::Translation{});
  world.Set(blade, BladeTag{.Range = kBladeRange, .Dmg = dmg});
}

}  // namespace game
