/*
 * Moves and times the short-lived objects of the passive weapons from per-frame updates, delayed
 * calls and tweens. Each projectile does nothing useful until its Init method has run, since that
 * supplies the heading, level or damage and starts its timers or path. Teeth read enemy positions
 * from the spawner's entity world and put a brief damage entity into it, while a snowball hands
 * its burst back to the passive weapons. The flower heals through the combat links, and its clips
 * are driven from outside through Play.
 */
#include "battle/entities/weapons/weapon_field_objects.h"

#include <algorithm>

#include "battle/entities/components/enemy_components.h"
#include "battle/entities/components/managed_components.h"
#include "battle/entities/components/tags.h"
#include "battle/entities/components/weapon_components.h"
#include "battle/entities/spawner.h"
#include "battle/entities/systems/combat_links.h"
#include "battle/entities/systems/combat_sounds.h"
#include "battle/entities/weapons/passive_weapons.h"
#include "battle/heroes/hero_base.h"
#include "battle/heroes/hero_manager.h"
#include "engine/ecs/transform.h"
#include "engine/ecs/world.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/game_time.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/value_tweens.h"

namespace game {

REGISTER_BEHAVIOUR(FlowerLogic);
REGISTER_BEHAVIOUR(Tooth);
REGISTER_BEHAVIOUR(TornadoLogic);
REGISTER_BEHAVIOUR(SnowBallLogic);
REGISTER_BEHAVIOUR(AxeLogic);

using engine::Vec2;
using engine::Vec3;
using engine::ecs::Entity;

namespace {

constexpr float kToothSpeed = 5.f;

Vec2 Planar(const engine::Object& object) { return engine::XY(object.transform().Position()); }

// Null while there is no spawner, so callers check it before touching entities.
engine::ecs::World* World() { return Spawner::Instance ? &Spawner::Instance->EntityManagerProxy() : nullptr; }

void PlaceEffect(std::string_view name, Vec3 at) { engine::Instantiate(name).transform().SetPosition(at); }

}  // namespace

// --- The flower ---

void FlowerLogic::Update() {
  if (!canRec) return;
  const Vec3 hero = HeroManager::POS();
  // Only x and y count, because the hero and the flower may lie at different depths.
  if (engine::Distance(Planar(object()), Vec2{hero.x, hero.y}) >= 0.35f) return;
  const HeroManager* heroes = HeroManager::Instance.Get();
  const HeroBase* actor = heroes ? heroes->HeroBaseProxy.Get() : nullptr;
  if (!actor) return;
  // Cleared only once a heal is certain, so a frame without an actor does not use up the quarter
  // second. The share is cut to whole points: a maximum of 120 gives 2.4, which heals 2.
  canRec = false;
  CombatLinks::Active().AddHp(static_cast<int>(0.02f * static_cast<float>(actor->MaxHp())));
  CallAfter("canRec", 0.25f, [this] { canRec = true; });
}

void FlowerLogic::Play(std::string_view name, bool loop, std::function<void()> done) {
  // Two clips would otherwise write the same scale in one frame.
  playing.Kill();
  clip = name;
  engine::Transform& shape = transform();
  // The sign of `facing` is carried in the x scale, so the clips keep the mirror while they
  // stretch.
  const Vec2 normal{facing, 1.f};
  engine::Tween step;
  if (clip == "Show") {
    step = engine::tween::Scale(shape, normal, 0.4f).From({0.f, 0.f}).Ease(engine::Ease::OutBack);
  } else if (clip == "Attack") {
    // Two yoyo loops are one squash and one return, 0.3 s in all, ending at the normal scale.
    step = engine::tween::Scale(shape, Vec2{facing * 1.25f, 0.8f}, 0.15f).From(normal).Loops(2, engine::LoopType::Yoyo);
  } else if (clip == "Die") {
    // With no starting scale given, the flower shrinks from whatever size the interrupted clip
    // left it.
    step = engine::tween::Scale(shape, Vec2{0.f, 0.f}, 0.4f).Ease(engine::Ease::InBack);
  } else {
    // Any other name breathes like this without end, even when `loop` is false, so its `done`
    // never runs.
    step =
        engine::tween::Scale(shape, Vec2{facing * 1.06f, 0.94f}, 0.5f).From(normal).Loops(-1, engine::LoopType::Yoyo);
  }
  if (loop) step.Loops(-1, engine::LoopType::Yoyo);
  if (done && !loop) step.OnComplete(this, [done] { done(); });
  playing = step;
}

// --- The tooth ---

void Tooth::Init(int index, Entity bite, int level, int damage, bool isMax) {
  dmgEntity = bite;
  lv = level;
  dmg = damage;
  isMaxLv = isMax;
  // The clamp guards only the table lookup; the shake and the delay below use the index as given.
  initScale = Vec3{kInitScaleZ[std::clamp(index, 0, 4)], 1.f, 1.f};
  facing = initScale.x;
  SetGrown(0.f);
  engine::tween::To(
      this, [this] { return grown; }, &Tooth::SetGrown, 1.f, 0.5f);
  // The shake is set to last longer than the wait and is cut off by beginLogic: index 4 shakes for
  // up to 4 s but starts its flight after 2 s.
  if (index > 0)
    shakeTween = engine::tween::ShakePosition(transform(), Vec2{0.2f, 0.2f}, static_cast<float>(index), 20);
  CallAfter("beginLogic", static_cast<float>(index) * 0.5f, &Tooth::beginLogic);
}

// Follows the chosen enemy while it has a position, and searches only when none is held. Losing
// the held one returns false at once instead of picking another, which is what makes a flying
// tooth vanish with its target.
bool Tooth::FindTarget() {
  engine::ecs::World* world = World();
  if (!world) return false;
  if (targetEntity) {
    if (const auto* place = world->TryGet<engine::ecs::Translation>(targetEntity)) {
      TargetEntityPos = engine::XY(place->value);
      return true;
    }
    targetEntity = {};
    TargetEntityPos = {999.f, 999.f};
    return false;
  }
  float best = 999.f;
  const Vec2 at = Planar(object());
  world->Each<engine::ecs::Translation, engine::ecs::With<EnemyTag>, engine::ecs::Without<FenceTag>>(
      [&](Entity enemy, const engine::ecs::Translation& place) {
        const float distance = engine::Distance(engine::XY(place.value), at);
        // Strictly nearer, so the first of two equally distant enemies is kept; anything 999 units
        // away or more is ignored.
        if (distance < best) {
          best = distance;
          targetEntity = enemy;
          TargetEntityPos = engine::XY(place.value);
        }
      });
  return !targetEntity.IsNull();
}

void Tooth::SetGrown(float amount) {
  grown = amount;
  // The mirror comes from `facing` alone, hence the absolute value. At index 2, half grown, the
  // scale is -0.5 by 0.5.
  transform().SetLocalScale(Vec3{facing * std::abs(initScale.x) * grown, initScale.y * grown, initScale.z});
}

void Tooth::beginLogic() {
  if (!FindTarget()) {
    disappear();
    return;
  }
  shakeTween.Kill();
  // Looking at its target with the world's up kept, the tooth stands upright: the ring's tilt is gone, and the
  // mirror alone turns it toward the target.
  transform().SetLocalRotation(0.f);
  facing = TargetEntityPos.x > Planar(object()).x ? 1.f : -1.f;
  // Applies the new mirror at the present size; the first tooth has no delay and may still be
  // growing here.
  SetGrown(grown);
  flying = true;
}

void Tooth::Update() {
  if (!flying) return;
  if (!FindTarget()) {
    flying = false;
    disappear();
    return;
  }
  const Vec3 at = transform().Position();
  const Vec3 goal{TargetEntityPos.x, TargetEntityPos.y, -4.f};
  // MoveTowards stops at the goal, so a long frame cannot carry the tooth past its target.
  transform().SetPosition(engine::MoveTowards(at, goal, kToothSpeed * engine::game_time::Delta()));
  if (engine::Distance(Planar(object()), TargetEntityPos) < 0.1f) Bite();
}

void Tooth::Bite() {
  // Cleared first so that Update cannot bite again while the tooth lingers and shrinks.
  flying = false;
  engine::ecs::World* world = World();
  if (!world || !world->Exists(dmgEntity)) return disappear();
  // Moved before the position is read, so the evolved bite's wider area and its effect are centred
  // on the target; an ordinary tooth bites from where it is, less than 0.1 away.
  if (isMaxLv) transform().SetPosition(Vec3{TargetEntityPos.x, TargetEntityPos.y, -4.f});
  const Vec3 at = transform().Position();
  CombatLinks::Active().PlaySE(isMaxLv ? Sfx::kBigBite : Sfx::kToothBite);
  const Entity bite = world->Instantiate(dmgEntity);
  world->Set(bite, engine::ecs::Translation{{at.x, at.y, -4.f}});
  world->Set(bite, WeaponComponent{.weaponId = 9,
                                   .weaponKind = WeaponComponent::kArea,
                                   .weaponLv = lv,
                                   .dmg = dmg,
                                   .range = isMaxLv ? 0.7f : 0.3f,
                                   .self = bite,
                                   .bloodAttack = isMaxLv});
  // The copy carries the damage and expires by itself, leaving `dmgEntity` as the source it was
  // copied from.
  world->Set(bite, Lifetime{0.02f});
  PlaceEffect(isMaxLv ? "Fx/FX_W009_b_hit" : "Fx/FX_W009_hit", {at.x, at.y, -3.8f});
  if (isMaxLv) {
    disappear();
  } else {
    CallAfter("disappear", 0.2f, &Tooth::disappear);
  }
}

void Tooth::disappear() {
  engine::tween::Scale(transform(), Vec2{0.f, 0.f}, 0.5f).OnComplete(this, [this] { object().Destroy(); });
}

// --- Tornado, snowball and axe ---

void TornadoLogic::InitTornado(Vec3 heading, int level) {
  direction = heading;
  lv = level;
  // Multiplies the current speed, so a second call would compound it. An artifact level of 4 turns
  // 2 units a second into 2.4.
  spd *= 1.f + 0.05f * PassiveWeapons::Artifact(10);
}

void TornadoLogic::Update() {
  transform().SetPosition(transform().Position() + direction * engine::game_time::Delta() * spd);
}

void SnowBallLogic::InitSnowball(Vec3 heading, int level, int damage) {
  direction = heading;
  lv = level;
  dmg = damage;
  CallAfter("beginDmg", 3.f, &SnowBallLogic::beginDmg);
}

void SnowBallLogic::Update() {
  Vec3 at = transform().Position() + direction * engine::game_time::Delta() * 2.f;
  // Holds the ball at its fixed depth whatever z the heading or the spawn point had.
  at.z = valueZ;
  transform().SetPosition(at);
}

void SnowBallLogic::beginDmg() {
  if (PassiveWeapons* weapons = PassiveWeapons::Instance.Get()) {
    // The burst takes its place from this transform, so it comes before the object is destroyed.
    weapons->insW011RangeDmg(lv, transform().Position(), dmg);
  }
  object().Destroy();
}

// The hero's position is taken once, so both flights keep to the spot of the throw even if the
// hero walks on. The outward path bows 0.3 to the left and the return bows 0.5 to the right, so
// the axe traces a loop.
void AxeLogic::InitAxe(Direction heading, int level) {
  direction = heading;
  lv = level;
  start = HeroManager::POS();
  const float rise = direction == Direction::Up ? 4.f : -4.f;
  turn = start + Vec3{0.f, rise, 0.f};
  engine::tween::Path(transform(), {{start.x - 0.3f, (start.y + turn.y) / 2.f}, {turn.x, turn.y}}, 3.f,
                      engine::PathCurve::CatmullRom)
      .SpeedBased()
      .Ease(engine::Ease::OutFlash)
      .OnComplete(this, [this] { CallAfter("secondFlight", 0.2f, &AxeLogic::SecondFlight); });
}

void AxeLogic::Update() {
  constexpr float kTurnsPerSecond = 2.f;
  transform().SetLocalRotation(transform().LocalRotation() - 360.f * kTurnsPerSecond * engine::game_time::Delta());
}

void AxeLogic::SecondFlight() {
  // Measured from the start, not the turn: thrown up from y 0 it turns at 4 and ends at -5, a
  // return of about 9 units at 8 a second.
  const Vec3 end{start.x, start.y + (direction == Direction::Up ? -5.f : 5.f), start.z};
  engine::tween::Path(transform(), {{start.x + 0.5f, (turn.y + end.y) / 2.f}, {end.x, end.y}}, 8.f,
                      engine::PathCurve::CatmullRom)
      .SpeedBased()
      .Ease(engine::Ease::Linear)
      .OnComplete(this, [this] { object().Destroy(); });
}

}  // namespace game
