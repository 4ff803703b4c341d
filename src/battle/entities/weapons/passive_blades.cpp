// The passive weapons that stay near the hero or strike at once: orbiting blades, the aura, bouncing swords and
// strikes on the enemies nearby.
#include <array>

#include "battle/entities/components/enemy_components.h"
#include "battle/entities/components/managed_components.h"
#include "battle/entities/components/tags.h"
#include "battle/entities/components/weapon_components.h"
#include "battle/entities/spawner.h"
#include "battle/entities/systems/combat_links.h"
#include "battle/entities/systems/combat_sounds.h"
#include "battle/entities/weapons/passive_weapons.h"
#include "battle/heroes/hero_manager.h"
#include "engine/ecs/transform.h"
#include "engine/ecs/world.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/object.h"

namespace game {

using engine::Vec3;
using engine::ecs::Entity;

namespace {

/// The phases that spread n blades round the circle, by n: each close to a multiple of a full turn.
constexpr std::array<float, 8> kBladePhases{45.f, 10.f, 44.f, 13.f, 6.4f, 12.5f, 6.3f, 6.23f};

/// Objects made by a weapon: c is the level, and 5 once evolved.
int Count(int lv) { return lv >= kEvolvedLevel ? 5 : lv; }

void Sound(int id) { CombatLinks::Active().PlaySE(id); }

}  // namespace

// Rebuilds the whole ring on each level change, so no blade of the old level survives beside the
// new ones. A level gives lv + 1 blades, and the count also indexes kBladePhases, whose eight
// entries allow levels up to 6.
void PassiveWeapons::W001Skill(int lv) {
  engine::ecs::World& world = World();
  for (const Entity blade : w001List) world.Destroy(blade);
  for (const auto& shown : w001GOList) {
    // The list holds references that may have outlived their objects, so each one is checked
    // before use.
    if (engine::Object* object = shown.Get()) object->Destroy();
  }
  w001List.clear();
  w001GOList.clear();
  const int n = lv + 1;
  const int dmg = RWeaponFianlDmg(3, lv);
  const Vec3 hero = HeroManager::POS();
  for (int i = 0; i < n; ++i) {
    // Seven blades means level 6, which swaps in the second look.
    engine::Object* shown = Effect(n == 7 ? "zhuanzhuanqiu_2" : "zhuanzhuanqiu_1", hero);
    // At zero scale the object shows nothing at the spot where it is made.
    shown->transform().SetLocalScale(Vec3{0.f, 0.f, 0.f});
    w001GOList.push_back(shown);
    // Each blade's offset is its share of the phase for n. At level 1, n is 2 and the phase 44, so
    // the offsets are 0 and 22; 22 radians is about three and a half turns, which puts the second
    // blade opposite the first.
    const Entity blade = Weapon(Spawner::Instance->w001Entity, hero + Vec3{0.f, 2.f, 0.f},
                                WeaponComponent{.weaponId = 1,
                                                .weaponKind = WeaponComponent::kOrbit,
                                                .weaponLv = lv,
                                                .spd = 2.5f,
                                                .dmg = dmg,
                                                .offset = kBladePhases[static_cast<std::size_t>(n)] /
                                                          static_cast<float>(n) * static_cast<float>(i),
                                                .radius = 1.f,
                                                .range = 0.5f,
                                                .repelFx = true,
                                                .repelPower = 22.f,
                                                .willPlayFx = true});
    world.Set(blade, engine::ecs::Rotation{});
    // Replaces the empty link that Weapon has just set, tying the blade entity to its visible
    // object.
    world.Set(blade, EntityGameObjectComponent{.gameobject = shown});
    world.Set(blade, TurnableComponent{.plusTime = Artifact(1) * 0.3f});
    w001List.push_back(blade);
  }
}

// Called on a level change, not by a timer. It adds a new aura entity for the level, while the
// visible ring is a single object that is resized or replaced.
void PassiveWeapons::InsW002(int lv) {
  engine::ecs::World& world = World();
  const int base = RWeaponFianlDmg(5, lv);
  const int extra = static_cast<int>((Artifact(2) - 1.f) * static_cast<float>(base) * 0.03f);
  // Cloning the previous aura carries over its components, its position among them. That is why
  // only level 1, which normally clones the bare template, sets a Translation below.
  const Entity from = world.Exists(w002Entity) ? w002Entity : Spawner::Instance->w002Entity;
  if (!world.Exists(from)) return;
  w002Entity = world.Instantiate(from);
  const HeroManager* heroes = HeroManager::Instance.Get();
  engine::Object* heroObject = heroes ? heroes->HeroObject.Get() : nullptr;
  // The ring is drawn for its reach in world units, whatever the hero's own scale.
  const float heroScale = heroObject ? heroObject->transform().LossyScale().x : 1.f;
  // The ring is a child of the hero, so its local scale is divided by the hero's: under a hero
  // scaled by 2 it gets 0.5 and is drawn at 1. Every ring made here is remembered in rangeFxGO for
  // later levels.
  const auto ring = [&](std::string_view name) {
    engine::Object& made = engine::Instantiate(fmt::format("Fx/{}", name), heroObject);
    made.transform().SetLocalPosition(Vec3{0.f, 0.f, 1.f});
    made.transform().SetLocalScale(Vec3(1.f / heroScale));
    rangeFxGO = &made;
    return &made;
  };
  float range = 0.75f;
  if (lv == 1) {
    Sound(Sfx::kAuraOn);
    ring("FX_Range_1");
    const Vec3 hero = HeroManager::POS();
    world.Set(w002Entity, engine::ecs::Translation{{hero.x, hero.y, -5.f}});
  } else if (lv < kEvolvedLevel) {
    // A ring that has gone since the last level is made again, so there is always one to resize.
    engine::Object* shown = rangeFxGO.Get() ? rangeFxGO.Get() : ring("FX_Range_1");
    // The picture and the hit range grow by separate steps: level 3 gives a ring scale of 1.5 and
    // a range of 1.05.
    shown->transform().SetLocalScale(Vec3((1.f + 0.25f * static_cast<float>(lv - 1)) / heroScale));
    range = 0.75f + 0.15f * static_cast<float>(lv - 1);
  } else {
    // The old ring must go before the new one is made, because ring() overwrites the only
    // reference to it.
    if (engine::Object* old = rangeFxGO.Get()) old->Destroy();
    ring("FX_Range_2")->transform().SetLocalScale(Vec3(1.6f / heroScale));
    range = 1.76f;
  }
  // Only the first aura carries the aura's number: the wider ones added by later levels count for no weapon in the
  // statistics and the artifact's kill count.
  world.Set(w002Entity, WeaponComponent{.weaponId = lv == 1 ? 2 : 0,
                                        .weaponKind = WeaponComponent::kCarried,
                                        .weaponLv = lv,
                                        .dmg = base + extra,
                                        .range = range,
                                        .self = w002Entity,
                                        .IsNearAttack = true});
}

// Run by a repeating timer whether or not the weapon is held; level 0 means it is not, and nothing
// happens.
void PassiveWeapons::insW003() {
  const int lv = Level("W003");
  if (lv == 0) return;
  engine::ecs::World& world = World();
  const int dmg = RWeaponFianlDmg(7, lv);
  const Vec3 hero = HeroManager::POS();
  const float artifact = Artifact(3);
  for (int i = 0; i < Count(lv); ++i) {
    WeaponComponent record{
        .weaponId = 3, .weaponKind = WeaponComponent::kBounce, .weaponLv = lv, .dmg = dmg, .range = 0.3f};
    if (lv < kEvolvedLevel) {
      // Each artifact level adds 0.25: level 4 gives a speed of 6.
      record.spd = 5.f + 0.05f * (5.f * artifact);
    } else {
      // The bonus is cut to a whole number before it is added: artifact level 4 gives 1.6, cut to
      // 1, so the speed is 9.
      record.spd = static_cast<float>(8 + static_cast<int>(0.05f * (8.f * artifact)));
      record.isSlowdownWeaponWithDmg = true;
    }
    const Entity sword = Weapon(Spawner::Instance->w003Entity, hero, record);
    // A rotation that came with the template is kept; a default one is added only where there is
    // none.
    if (!world.Has<engine::ecs::Rotation>(sword)) world.Set(sword, engine::ecs::Rotation{});
    world.Set(sword, engine::ecs::NonUniformScale{});
    engine::Object* shown = Effect(lv < kEvolvedLevel ? "FX_feijian_1" : "FX_feijian_2", hero);
    world.Set(sword, EntityGameObjectComponent{.gameobject = shown, .desSelf = true, .destroyTime = 5.f});
  }
  Sound(lv < kEvolvedLevel ? Sfx::kSwords : Sfx::kSwordsEvolved);
}

// Takes the first c enemies the world lists within 4 units, which need not be the nearest. Their
// positions are copied, so a strike lands where the enemy stood, even if it moves or dies during
// the delay.
void PassiveWeapons::insW004() {
  const int lv = Level("W004");
  if (lv == 0) return;
  engine::ecs::World& world = World();
  const Vec3 hero = HeroManager::POS();
  const int c = Count(lv);
  std::vector<Vec3> struck;
  world.Each<engine::ecs::Translation, engine::ecs::With<EnemyTag>, engine::ecs::Without<FenceTag>>(
      [&](const engine::ecs::Translation& place) {
        // The pass over the enemies is not cut short, so once enough are found the rest are
        // skipped one by one.
        if (static_cast<int>(struck.size()) >= c) return;
        if (engine::Distance(engine::Vec2{place.value.x, place.value.y}, engine::Vec2{hero.x, hero.y}) < 4.f) {
          struck.push_back(place.value);
        }
      });
  const int dmg = RWeaponFianlDmg(9, lv);
  for (const Vec3 at : struck) {
    Effect(lv < kEvolvedLevel ? "FX_W004_1" : "FX_W004_2", {at.x, at.y, -2.f});
    // The effect starts at once and the damage follows 0.7 seconds later, with the level and
    // damage of the moment of firing.
    StartRoutine(delayW004Entity(0.7f, lv, dmg, at, lv < kEvolvedLevel ? 0.5f : 1.f));
  }
  Sound(Sfx::kStrike);
}

// The arguments are taken by value because the routine resumes long after its caller has returned.
engine::Routine PassiveWeapons::delayW004Entity(float delay, int lv, int dmg, Vec3 at, float range) {
  co_await engine::WaitSeconds(delay);
  // World() goes through the spawner, which may have gone during the wait.
  if (!Spawner::Instance) co_return;
  const Entity strike = Weapon(Spawner::Instance->w004Entity, at,
                               WeaponComponent{.weaponId = 4,
                                               .weaponKind = WeaponComponent::kArea,
                                               .weaponLv = lv,
                                               .dmg = dmg,
                                               .range = range,
                                               .repelPower = 5.f});
  // The area exists for a tenth of a second, so it works as a single blow and not as a lasting
  // zone.
  World().Set(strike, Lifetime{0.1f});
}

}  // namespace game
