/*
 * Fires single laser shots and holds a beam. WeaponAttack finds an enemy and IEAtk sends a burst
 * at its place through shoot. LaunchSkill starts IESkill, which re-aims the beam at every step:
 * findNearestSkillTarget finds the enemy pointed at, BeamLength turns its distance into a length,
 * and the end effect and the hit area are placed from that. With card skill 50, IELaserNormalAtk
 * runs beside it and shoots from wherever the hit area is.
 */
#include "battle/heroes/kinds/hero7.h"

#include <algorithm>
#include <cmath>

#include "battle/heroes/hero_manager.h"
#include "battle/heroes/shared/aim.h"
#include "battle/heroes/shared/fx.h"
#include "battle/heroes/shared/target_search.h"
#include "battle/heroes/shared/weapon_spawn.h"
#include "engine/ecs/transform.h"
#include "engine/ecs/world.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"

namespace game {

REGISTER_BEHAVIOUR(Hero7);

namespace {

constexpr int kWeaponId = 107;
constexpr float kShotGap = 0.1f;
/// Seconds a shot's look lasts.
constexpr float kShotLook = 1.5f;
/// Seconds between the beam's steps, and between its end's shots.
constexpr float kBeamStep = 0.03f;
constexpr float kEndShotGap = 0.25f;
/// The beam's unit length, and the widest angle off the stick at which it still points at an enemy.
constexpr float kBeamUnit = 6.f;
constexpr float kPointedDegrees = 15.f;
constexpr float kCardCrit = 20.f;

// Floats near 999 are about 0.00006 apart, so this tolerance in effect accepts just the exact
// no-target place.
bool IsNone(engine::Vec2 v) {
  const engine::Vec2 off = v - engine::Vec2{999.f, 999.f};
  return engine::Dot(off, off) < 1e-10f;
}

}  // namespace

void Hero7::OnStart() {
  // LaunchSkill hands this time to both the beam and the card's shots.
  Manager().SkillSustainTime = 10.f;
  Fx4 = object().FindChild("Fx4");
}

float Hero7::Angle(engine::Vec2 v) const {
  return Heading(v, HeadingSide::NegatedByMirror, transform().LocalScale().x == -1.f);
}

// An enemy 10 units away gives 2 x 0.065 x 10 = 1.3, and IESkill multiplies that by the 6-unit
// length to put the end 7.8 units out in the hero's space. The 2 used before any enemy has been
// pointed at puts it 12 out.
float Hero7::BeamLength() const {
  if (IsNone(dirEntityPos)) return 2.f;
  return 2.f * 0.065f * engine::Distance(engine::XY(transform().Position()), dirEntityPos);
}

// The entity tells whether the search succeeded; the position is written on success alone, so
// callers must test the entity first.
void Hero7::findNearestTarget() {
  const std::optional<FoundEnemy> found = NearestEnemy(world(), engine::XY(transform().Position()));
  targetEntity = found ? found->entity : engine::ecs::Entity{};
  if (found) targetEntityPos = found->position;
}

// Makes two searches from the beam's end: the nearest enemy of all, for the card's shots, and the
// nearest one the stick points at, for the beam's length. A zero `dir` skips the second, which is
// how IELaserNormalAtk calls it.
void Hero7::findNearestSkillTarget(engine::Vec2 skillPos, engine::Vec2 dir) {
  targetSkillEntity = {};
  dirEntity = {};
  if (const std::optional<FoundEnemy> nearest = NearestEnemy(world(), skillPos)) {
    targetSkillEntity = nearest->entity;
    targetSkillEntityPos = nearest->position;
  }
  if (engine::Dot(dir, dir) < 1e-10f) return;
  const engine::Vec2 hero = engine::XY(HeroManager::POS());
  engine::ecs::World& entities = world();
  // Among the enemies seen from the hero within 15 degrees of the stick, the one nearest the beam's end.
  const auto pointedAt = [&](engine::ecs::Entity enemy) {
    const engine::Vec2 w = engine::XY(entities.Get<engine::ecs::Translation>(enemy).value) - hero;
    const float lengths = engine::Length(dir) * engine::Length(w);
    // An enemy standing on the hero has no direction; it counts as 0 degrees off, which also
    // avoids dividing by zero. The clamp keeps rounding from pushing the cosine past 1, where acos
    // gives NaN.
    const float degrees =
        lengths < 1e-15f ? 0.f
                         : std::acos(std::clamp(engine::Dot(dir, w) / lengths, -1.f, 1.f)) * engine::kDegreesPerRadian;
    return degrees <= kPointedDegrees;
  };
  if (const std::optional<FoundEnemy> pointed = NearestEnemy(entities, skillPos, kAnyDistance, pointedAt)) {
    dirEntity = pointed->entity;
    dirEntityPos = pointed->position;
  }
}

// --- The laser shots ---

void Hero7::WeaponAttack() {
  findNearestTarget();
  // IEAtk counts down through zero and so fires one shot more than it is given: level 1 passes 1
  // and fires 2, level 3 passes 5 and fires 6.
  if (targetEntity) StartRoutine(IEAtk(2 * weaponLv - 1));
}

engine::Routine Hero7::IEAtk(int atkCount) {
  // Copied because a later attack can overwrite the field during the waits. The whole burst goes
  // to the place where the enemy stood, while each shot leaves from where the hero is by then.
  const engine::Vec2 target = targetEntityPos;
  while (atkCount >= 0) {
    --atkCount;
    shoot(transform().Position(), target);
    co_await engine::WaitSeconds(kShotGap);
  }
}

// Shared by the burst, which shoots from the hero, and the card's shots, which start at the beam's
// hit area; the heading is worked out from `from`, so both aim true to their own start.
void Hero7::shoot(engine::Vec3 from, engine::Vec2 to) {
  const engine::Vec2 direction = engine::Normalize(to - engine::XY(from));
  engine::Object& look = SpawnFx(weaponLv < kEvolvedLevel ? Fx1 : Fx2, {.position = from});
  WeaponComponent shot = StraightShot(kWeaponId, weaponLv, WeaponFinalDmg(), 0.3f, direction, 6.f);
  shot.desSelfWhenTouch = true;
  shot.isMainWeapon = true;
  shot.repelFx = true;
  shot.repelPower = 10.f;
  shot.willPlayFx = true;
  shot.IsParticleFx = true;
  shot.IsFxToEntityDes = true;
  SpawnHit(world(), Manager().bullet7Entity, from, shot, {.visual = &look, .visualLife = kShotLook, .prefab = Fx4});
}

// --- The beam ---

void Hero7::LaunchSkill() {
  engine::Object& fx = engine::Instantiate(Fx3, &object());
  fx.transform().SetLocalPosition(engine::Vec3{});
  // Stays hidden until IESkill has set the stretching parts to zero length and let a frame pass;
  // otherwise the beam would show at its template's length.
  fx.SetActive(false);
  // IESkill goes first because it creates skillHit before its first wait, and IELaserNormalAtk
  // ends at once when there is no skillHit.
  StartRoutine(IESkill(Manager().SkillSustainTime, &fx));
  if (Manager().isSkill50) StartRoutine(IELaserNormalAtk(Manager().SkillSustainTime));
}

engine::Routine Hero7::IESkill(float keepTime, engine::Ref<engine::Object> fx) {
  skillFx = fx;
  skillFxHit = &engine::Instantiate(Fx3_1, &object());
  skillFxHit->transform().SetLocalPosition(fx->transform().LocalPosition());
  skillHit = &engine::Object::Create("skillHit", &object());
  // The beam's two stretching lengths: the third and fourth children of its first child.
  engine::Object& stretch = fx->Child(0);
  engine::Ref<engine::Object> lengthA = &stretch.Child(3), lengthB = &stretch.Child(2);
  const auto setLength = [&](float length) {
    for (engine::Object* part : {lengthA.Get(), lengthB.Get()}) {
      if (part) part->transform().SetLocalScale(engine::Vec3{1.f, length, 1.f});
    }
  };
  setLength(0.f);
  engine::Vec3 local = fx->transform().LocalPosition();
  fx->transform().SetLocalPosition(engine::Vec3{local.x, local.y, local.z + 1.f});
  co_await engine::NextFrame();

  fx->SetActive(true);
  HeroManager& manager = Manager();
  // SkillFinish takes the same 20 off under the same card test, so the two places must change
  // together.
  if (manager.isSkill51) manager.Crit += kCardCrit;
  keepTime -= kBeamStep;
  // Its damage is fixed for the whole beam; it is neither a main nor a skill weapon's.
  SpawnHit(world(), manager.bullet7Entity, fx->transform().Position(),
           {.weaponId = kWeaponId,
            .weaponKind = WeaponComponent::kArea,
            .weaponLv = 0,
            .dmg = WeaponFinalDmg(),
            .range = 0.8f,
            .repelFx = true,
            .repelPower = 10.f,
            .willPlayFx = true,
            .IsParticleFx = true},
           {.link = false, .onObject = skillHit, .prefab = Fx4});
  // Ends when the time is used up or when one of the three objects is gone, as after SkillFinish.
  // A 10 s skill makes roughly 330 steps of 0.03 s.
  while (keepTime > 0.f && fx && skillFxHit && skillHit) {
    // A single hit area covers the whole beam by sweeping it: each step puts it back on the hero
    // and the tween below carries it to the beam's end.
    skillHit->transform().SetLocalPosition(engine::Vec3{});
    const engine::Vec2 direction = Aim(finger());
    const float turn = Angle(direction);
    findNearestSkillTarget(engine::XY(skillFxHit->transform().Position()), direction);
    fx->transform().SetLocalRotation(turn);
    fx->transform().SetLocalScale(transform().LocalScale());
    const float length = BeamLength();
    setLength(length);
    engine::Vec3 end = fx->transform().LocalPosition() + engine::WithZ(direction, 0.f) * length * kBeamUnit;
    // In the hero's own space, which a hero facing left mirrors: the end lies along the stick whichever way the
    // hero faces, as the beam does.
    if (transform().LocalScale().x == -1.f) end.x = -end.x;
    skillFxHit->transform().SetLocalPosition(end);
    engine::Tween reach = engine::tween::MoveLocal(skillHit->transform(), engine::XY(end), kBeamStep);
    co_await engine::WaitSeconds(kBeamStep);
    keepTime -= kBeamStep;
    // The tween and the wait have the same length, so the tween may still be running here; left
    // alive, it would pull the hit area away from the next step's start.
    reach.Kill();
  }
}

// Waits before each shot, so the first comes 0.25 s in and a 10 s skill gives at most 40.
engine::Routine Hero7::IELaserNormalAtk(float time) {
  while (time > 0.f && skillHit) {
    co_await engine::WaitSeconds(kEndShotGap);
    // The beam can be destroyed during the wait, so the reference is tested again before use.
    if (!skillHit) co_return;
    const engine::Vec3 end = skillHit->transform().Position();
    findNearestSkillTarget(engine::XY(end), {});
    shoot(end, targetSkillEntityPos);
    time -= kEndShotGap;
  }
}

// Destroying these objects is also what stops the loops of IESkill and IELaserNormalAtk early,
// since both test the references.
void Hero7::SkillFinish() {
  if (Manager().isSkill51) Manager().Crit -= kCardCrit;
  for (engine::Object* part : {skillFx.Get(), skillFxHit.Get(), skillHit.Get()}) {
    if (part) part->Destroy();
  }
}

}  // namespace game
