// The passive weapons that work through field objects with behaviour of their own: healing flowers that bite,
// teeth, tornadoes, snowballs and axes. The objects move and time themselves; the damage entities are made here.
#include <array>
#include <cmath>

#include "battle/entities/components/enemy_components.h"
#include "battle/entities/components/managed_components.h"
#include "battle/entities/components/tags.h"
#include "battle/entities/components/weapon_components.h"
#include "battle/entities/spawner.h"
#include "battle/entities/systems/combat_links.h"
#include "battle/entities/systems/combat_sounds.h"
#include "battle/entities/weapons/passive_weapons.h"
#include "battle/entities/weapons/weapon_field_objects.h"
#include "battle/heroes/hero_manager.h"
#include "engine/core/random.h"
#include "engine/core/random_points.h"
#include "engine/ecs/transform.h"
#include "engine/ecs/world.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/object.h"

namespace game {

using engine::Vec2;
using engine::Vec3;
using engine::ecs::Entity;

namespace {

/// The teeth's ring round the hero, and each tooth's turn and mirror.
constexpr std::array<Vec3, 5> kToothPlaces{
    {{0.f, 1.25f, -4.f}, {0.45f, 1.f, -4.f}, {-0.45f, 1.f, -4.f}, {0.75f, 0.5f, -4.f}, {-0.75f, 0.5f, -4.f}}};
// Degrees, read with the same index as kToothPlaces. The top tooth comes first, then a right and
// left pair at each height, so level 3 shows the top tooth and the upper pair.
constexpr std::array<float, 5> kToothTurns{90.f, 45.f, -45.f, 0.f, 0.f};
// Used as the x scale: -1 flips the picture, so the two teeth of a pair face opposite ways.
constexpr std::array<float, 5> kToothMirrors{-1.f, -1.f, 1.f, -1.f, 1.f};
/// Radians by which each tornado's random heading is turned.
constexpr std::array<float, 5> kTornadoTurns{0.f, -1.f, 1.f, -2.f, 2.f};

// The result must not exceed five, the length of the tooth and tornado tables it indexes.
int Count(int lv) { return lv >= kEvolvedLevel ? 5 : lv; }

void Sound(int id) { CombatLinks::Active().PlaySE(id); }

}  // namespace

// Plays the death clip first and removes things only when it ends. Starting the clip also stops
// the biting, since beginFlowerLogic leaves its loop once it sees "Die". The position is read now,
// because the flower may be gone by the time the callback runs.
void PassiveWeapons::FlowerDies(FlowerLogic& flower) {
  const Vec2 at = engine::XY(flower.transform().Position());
  engine::Ref<engine::Object> body = &flower.object();
  flower.Play("Die", false, [this, at, body] {
    for (auto ground = flowerFxs.begin(); ground != flowerFxs.end(); ++ground) {
      engine::Object* shown = ground->first.Get();
      // The ground belonging to this flower is found by place: it was laid at the same x and y, so
      // anything 0.02 or more away is another flower's. An entry whose picture is already gone
      // also counts as a match, and its zone is removed.
      if (shown && engine::Distance(engine::XY(shown->transform().Position()), at) >= 0.02f) continue;
      World().Destroy(ground->second);
      if (shown) shown->Destroy();
      // Erasing makes the loop's iterator invalid, so the loop has to stop right after.
      flowerFxs.erase(ground);
      break;
    }
    if (engine::Object* object = body.Get()) object->Destroy();
  });
}

// Plants one flower per firing. When the field is full the oldest makes room: level 2 allows three
// flowers, so the fourth sends off the first. The evolved weapon keeps six.
void PassiveWeapons::insW008() {
  const int lv = Level("W008");
  if (lv == 0) return;
  // Flowers that have already gone must not count against the limit, nor be picked as the oldest.
  std::erase_if(flowers, [](const engine::Ref<FlowerLogic>& flower) { return !flower; });
  if (static_cast<int>(flowers.size()) >= (lv >= kEvolvedLevel ? 6 : lv + 1)) {
    FlowerLogic* oldest = flowers.front().Get();
    // New flowers are added at the back, so the front is the oldest. It leaves the list before its
    // death clip starts and no longer counts while it plays.
    flowers.pop_front();
    if (oldest) FlowerDies(*oldest);
  }
  const Vec3 hero = HeroManager::POS();
  const Vec2 direction = engine::Normalize(engine::rng::InsideUnitCircle());
  // Both bounds of the distance are themselves drawn between 1 and 2, so a flower does not grow
  // right on the hero.
  const float near = engine::rng::Float(1.f, 2.f);
  const float far = engine::rng::Float(1.f, 2.f);
  const Vec2 offset = direction * engine::rng::Float(near, far);
  const Vec3 at{hero.x + offset.x, hero.y + offset.y, hero.z + 0.2f};
  engine::Object& made = engine::Instantiate(lv >= kEvolvedLevel ? "Fx/FlowerSpine2" : "Fx/FlowerSpine1");
  made.transform().SetPosition(at);
  FlowerLogic& flower = made.Require<FlowerLogic>();
  engine::Ref<FlowerLogic> shown = &flower;
  // Biting starts only after the flower has grown. The level is that of planting, while the damage
  // is worked out when the clip ends; both then stay fixed for this flower, whatever the weapon
  // gains later.
  flower.Play("Show", false, [this, shown, at, lv] {
    FlowerLogic* grown = shown.Get();
    if (!grown) return;
    grown->Play("Idle", true);
    StartRoutine(beginFlowerLogic(shown, at.x, at.y, lv, RWeaponFianlDmg(31, lv)));
  });
  if (lv >= kEvolvedLevel) {
    // Laid at exactly the flower's x and y, which FlowerDies relies on to find it again.
    engine::Object* ground = Effect("FX_Flower_gj", {at.x, at.y, 1.f});
    // The evolved flower's ground slows what walks on it.
    const Entity zone = Weapon(
        Spawner::Instance->w008EntitySlow, ground->transform().Position(),
        WeaponComponent{.weaponId = 8, .weaponKind = WeaponComponent::kArea, .range = 0.8f, .isSlowdownWeapon = true});
    // Picture and slowing zone are kept as a pair so that they are removed together.
    flowerFxs.emplace_back(ground, zone);
  }
  flowers.push_back(shown);
}

// Runs for the life of one flower: find the nearest enemy in reach, swing, bite half a second
// later, rest, and look again. It ends when the flower is gone or dying.
engine::Routine PassiveWeapons::beginFlowerLogic(engine::Ref<FlowerLogic> flower, float x, float y, int lv, int dmg) {
  for (;;) {
    // Looked up afresh on each round, because the flower may have been destroyed during a wait.
    FlowerLogic* self = flower.Get();
    if (!self || self->Clip() == "Die") co_return;
    Entity target;
    // Doubles as the reach: only an enemy closer than 1 unit can become the target, and each
    // closer one narrows the search. Fences are left out.
    float best = 1.f;
    World().Each<engine::ecs::Translation, engine::ecs::With<EnemyTag>, engine::ecs::Without<FenceTag>>(
        [&](Entity enemy, const engine::ecs::Translation& place) {
          const float distance = engine::Distance(engine::XY(place.value), Vec2{x, y});
          if (distance < best) {
            best = distance;
            target = enemy;
          }
        });
    if (target) {
      const auto* place = World().TryGet<engine::ecs::Translation>(target);
      // Faces right for a target to the right of the flower, and left otherwise.
      self->facing = place && place->value.x > x ? 1.f : -1.f;
      Sound(Sfx::kBigBite);
      self->Play("Attack", false, [flower] {
        // Goes back to idle only if the swing is still the current clip; otherwise it would cover
        // a death clip begun meanwhile and the flower would go on biting.
        if (FlowerLogic* again = flower.Get(); again && again->Clip() == "Attack") again->Play("Idle", true);
      });
      co_await engine::WaitSeconds(0.5f);
      // A target that died during the swing takes no bite.
      if (const auto* bitten = World().TryGet<engine::ecs::Translation>(target); bitten && Spawner::Instance) {
        // The bite lands where the target is now, not where it was when the swing began.
        Weapon(Spawner::Instance->w008Entity, bitten->value,
               WeaponComponent{
                   .weaponId = 8, .weaponKind = WeaponComponent::kArea, .weaponLv = lv, .dmg = dmg, .range = 0.5f});
        engine::Ref<engine::Object> spark = Effect("FX_hit", {bitten->value.x, bitten->value.y, -2.f});
        CallAfter("", 0.5f, [spark] {
          if (engine::Object* shown = spark.Get()) shown->Destroy();
        });
      }
    }
    // Also the wait between looks when nothing is in reach. With artifact level 2 it is 1.8
    // seconds, and a round with a swing takes half a second more.
    co_await engine::WaitSeconds(1.5f + 0.15f * Artifact(8));
  }
}

// Makes only the visible teeth. Each one is given its index, the entity template, the level and
// the damage, and handles its own attack from there.
void PassiveWeapons::insW009() {
  const int lv = Level("W009");
  if (lv == 0) return;
  const int dmg = RWeaponFianlDmg(33, lv);
  const Vec3 hero = HeroManager::POS();
  for (int i = 0; i < Count(lv); ++i) {
    engine::Object* tooth = Effect(lv >= kEvolvedLevel ? "FX_W009_b" : "FX_W009", hero + kToothPlaces[i]);
    tooth->transform().SetLocalRotation(kToothTurns[i]);
    tooth->transform().SetLocalScale(Vec3{kToothMirrors[i], 1.f, 1.f});
    tooth->Require<Tooth>().Init(i, Spawner::Instance->w009Entity, lv, dmg, lv >= kEvolvedLevel);
  }
}

// Every tornado gets its own scene object, which does the moving, and an invisible damage entity
// that is tied to it.
void PassiveWeapons::insW0010() {
  const int lv = Level("W010");
  if (lv == 0) return;
  Sound(Sfx::kTornado);
  const int dmg = RWeaponFianlDmg(35, lv);
  const Vec3 hero = HeroManager::POS();
  engine::ecs::World& world = World();
  for (int i = 0; i < Count(lv); ++i) {
    engine::Object* tornado = Effect(lv >= kEvolvedLevel ? "FX_W010_2" : "FX_W010_1", hero);
    const float u = engine::rng::Float(-1.f, 1.f);
    const float w = engine::rng::Float(-1.f, 1.f);
    // Each tornado draws its own random direction and then turns it by its table entry, so the
    // table alone does not fix the angle between two of them. Normalizing keeps the length of the
    // draw out of the heading.
    const Vec2 heading = engine::Normalize(engine::Rotated({u, w}, kTornadoTurns[i]));
    tornado->Require<TornadoLogic>().InitTornado({heading.x, heading.y, 0.f}, lv);
    const Entity wind = Weapon(Spawner::Instance->emptyEntity, tornado->transform().Position(),
                               WeaponComponent{.weaponId = 10,
                                               .weaponKind = WeaponComponent::kArea,
                                               .weaponLv = lv,
                                               .dmg = dmg,
                                               .range = lv >= kEvolvedLevel ? 0.8f : 0.5f,
                                               .repelPower = 15.f});
    // The entity has no movement of its own, so without this link the damage would stay where the
    // tornado started.
    world.Set(wind, FollowGameObjectTag{tornado});
    world.Set(wind, Lifetime{3.f});
  }
}

// Needs a target: with no enemy on the field it returns before the sound and the ball, and waits
// for the next firing.
void PassiveWeapons::insW0011() {
  const int lv = Level("W011");
  if (lv == 0) return;
  const Vec3 hero = HeroManager::POS();
  engine::ecs::World& world = World();
  // With no enemy the search returns an empty entity, for which this lookup finds no position.
  const auto* aim = world.TryGet<engine::ecs::Translation>(getNearestEnemy(hero.x, hero.y));
  if (!aim) return;
  Sound(Sfx::kSnowball);
  const int dmg = RWeaponFianlDmg(37, lv);
  engine::Object* ball = Effect(lv >= kEvolvedLevel ? "FX_W011_2_Trail" : "FX_W011_1_Trail", hero);
  // Size and hit range grow together: level 3 gives a scale of 1.1 and a range of 0.5.
  ball->transform().SetLocalScale(Vec3(0.5f + 0.2f * static_cast<float>(lv)));
  const Vec2 heading = engine::Normalize(Vec2{aim->value.x - hero.x, aim->value.y - hero.y});
  // The damage goes to the ball's own behaviour; the rolling entity below is given none.
  ball->Require<SnowBallLogic>().InitSnowball({heading.x, heading.y, 0.f}, lv, dmg);
  const Entity roll = Weapon(Spawner::Instance->emptyEntity, ball->transform().Position(),
                             WeaponComponent{.weaponId = 11,
                                             .weaponKind = WeaponComponent::kArea,
                                             .weaponLv = lv,
                                             .range = 0.2f + 0.1f * static_cast<float>(lv),
                                             .isSnowballAttack = true});
  // The record has to name its own entity, which is known only once Weapon has made it, so this is
  // filled in afterwards.
  world.Get<WeaponComponent>(roll).snowEntity = roll;
  world.Set(roll, FollowGameObjectTag{ball});
  world.Set(roll, Lifetime{3.f});
}

// The burst of a snowball, with the level and damage handed in by the caller and not looked up
// again. At level 3 it reaches 0.55 units, and it lasts a tenth of a second.
void PassiveWeapons::insW011RangeDmg(int lv, Vec3 at, int dmg) {
  if (!Spawner::Instance) return;
  Effect(lv >= kEvolvedLevel ? "FX_W011_2" : "FX_W011_1", at);
  const Entity burst = Weapon(Spawner::Instance->emptyEntity, {at.x, at.y, 0.f},
                              WeaponComponent{.weaponId = 11,
                                              .weaponKind = WeaponComponent::kArea,
                                              .weaponLv = lv,
                                              .dmg = dmg,
                                              .range = 0.25f + 0.1f * static_cast<float>(lv)});
  World().Set(burst, Lifetime{0.1f});
}

// Below the evolved level a single axe goes up; the evolved weapon throws a second one down at the
// same time.
void PassiveWeapons::insW0016() {
  const int lv = Level("W016");
  if (lv == 0) return;
  const int dmg = RWeaponFianlDmg(47, lv);
  const Vec3 hero = HeroManager::POS();
  engine::ecs::World& world = World();
  const auto throwAxe = [&](AxeLogic::Direction direction, float range) {
    engine::Object* axe = Effect(lv >= kEvolvedLevel ? "FX_R_futou2" : "FX_R_futou1", hero);
    // Only the ordinary axe is scaled: level 3 gives 1.3 with a range of 0.7. The evolved one
    // keeps the size of its own effect.
    if (lv < kEvolvedLevel) axe->transform().SetLocalScale(Vec3(1.f + 0.15f * static_cast<float>(lv - 1)));
    axe->Require<AxeLogic>().InitAxe(direction, lv);
    // Built by hand and not through Weapon, so the position and the record's self have to be set
    // here, and no empty object link is added.
    const Entity blade = world.Instantiate(Spawner::Instance->w0016Entity);
    world.Set(blade, engine::ecs::Translation{hero});
    world.Set(blade, FollowGameObjectTag{axe});
    world.Set(blade, WeaponComponent{.weaponId = 16,
                                     .weaponKind = WeaponComponent::kArea,
                                     .weaponLv = lv,
                                     .dmg = dmg,
                                     .range = range,
                                     .self = blade,
                                     .repelPower = lv >= kEvolvedLevel ? 0.f : 35.f});
  };
  if (lv < kEvolvedLevel) {
    throwAxe(AxeLogic::Direction::Up, 0.5f + 0.1f * static_cast<float>(lv - 1));
  } else {
    throwAxe(AxeLogic::Direction::Up, 1.f);
    throwAxe(AxeLogic::Direction::Down, 1.f);
  }
}

}  // namespace game
