/*
 * Keeps the passive weapons running: it sets their timers, looks up their levels, works out their
 * damage and makes their entities and effects. Once started, ten weapons fire on repeating timers,
 * and each firing reads its level from the hero's weapon list and does nothing at level 0. The
 * blades and the aura have no timer and are rebuilt when their level changes. The firing methods
 * build on the helpers here, which reach the entity world through the spawner, so the spawner must
 * exist before any of them runs.
 */
#include "battle/entities/weapons/passive_weapons.h"

#include <algorithm>
#include "battle/entities/components/managed_components.h"
#include "battle/entities/components/weapon_components.h"
#include "battle/entities/spawner.h"
#include "battle/heroes/hero_base.h"
#include "battle/heroes/hero_manager.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/ecs/transform.h"
#include "engine/ecs/world.h"
#include "engine/input/input.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/object.h"
#include "foundation/state/glabol_data.h"
#include "foundation/state/museum_data.h"
#include "foundation/tables/Template/static_weapon_attribute.h"

namespace game {

REGISTER_BEHAVIOUR(PassiveWeapons);

using engine::ecs::Entity;

namespace {

/// The timed weapons: the method a timer calls, and its period before the attack-speed buff.
struct TimedWeapon {
  const char* name;
  void (PassiveWeapons::*fire)();
  float seconds;
};

}  // namespace

void PassiveWeapons::OnCreate() { Instance = this; }

void PassiveWeapons::OnStart() { insWeaponChecker(); }

void PassiveWeapons::Update() {
  if (engine::input::DevKeyDown("P")) RaiseEveryWeapon();
}

// Gives each listed weapon one more level, up to 6, and adds missing ones at level 1. The hero's
// list is changed before mappingWeaponLv runs, so code that reads the list already sees the new
// level.
void PassiveWeapons::RaiseEveryWeapon() {
  HeroManager* heroes = HeroManager::Instance.Get();
  if (!heroes) return;
  for (const char* id :
       {"W001", "W002", "W003", "W004", "W006", "W007", "W008", "W009", "W010", "W011", "W015", "W016"}) {
    auto held = std::find_if(heroes->HeroWeapons.begin(), heroes->HeroWeapons.end(),
                             [id](const LvupItem& item) { return item.WeaponID == id; });
    if (held == heroes->HeroWeapons.end()) {
      heroes->HeroWeapons.emplace_back(id, 1, 0);
      mappingWeaponLv(id, 1);
    } else if (held->Lv < 6) {
      // Raised in place before the card's effect, as a chosen card does.
      const int lv = ++held->Lv;
      mappingWeaponLv(id, lv);
    }
  }
}

// The spawner is not checked here, so routines that resume after a wait test Spawner::Instance
// first.
engine::ecs::World& PassiveWeapons::World() const { return Spawner::Instance->EntityManagerProxy(); }

// An artifact that is not in the museum counts as level 0, and looking it up adds no entry.
float PassiveWeapons::Artifact(int weapon) {
  const auto found = MuseumData::MuseumWeaponLv.find(weapon);
  return found == MuseumData::MuseumWeaponLv.end() ? 0.f : static_cast<float>(found->second);
}

// Returns 0 both for a weapon the hero does not hold and when there is no hero manager; the timed
// weapons take 0 as "do not fire".
int PassiveWeapons::Level(std::string_view weaponId) {
  const HeroManager* heroes = HeroManager::Instance.Get();
  if (!heroes) return 0;
  for (const LvupItem& item : heroes->HeroWeapons) {
    if (item.WeaponID == weaponId) return item.Lv;
  }
  return 0;
}

// Each buff level takes off a tenth of the base period: 8 seconds at level 3 becomes 5.6. The
// level has to stay below 10 for the period to remain positive.
float PassiveWeapons::finalAttackCD(float seconds) {
  return seconds - static_cast<float>(GlabolData::MoreAckSpdLv) * 0.1f * seconds;
}

// Damage grows in a straight line with the level and is cut to a whole number. With a rate of 1, a
// step of 0.5 and a hero damage of 10, level 3 gives (0.5 * 2 + 1) * 10 = 20. A missing row or
// hero gives 0.
int PassiveWeapons::RWeaponFianlDmg(int key, int lv) {
  const auto* row = Template::static_weapon_attribute::Tables.Find(key);
  const HeroManager* heroes = HeroManager::Instance.Get();
  const HeroBase* hero = heroes ? heroes->HeroBaseProxy.Get() : nullptr;
  if (!row || !hero) return 0;
  const float mutiply = engine::ParseFloat(row->DpgMutiply);
  const float rate = engine::ParseFloat(row->DpgRate);
  return static_cast<int>((mutiply * static_cast<float>(lv - 1) + rate) * static_cast<float>(hero->HeroOneStarDmg()));
}

// Only the main weapon, the blades and the aura need work at once. The other weapons read their
// new level at their next firing.
void PassiveWeapons::mappingWeaponLv(std::string_view id, int lv) {
  if (id.starts_with('J')) {
    if (HeroManager* heroes = HeroManager::Instance.Get()) heroes->ChangeMainWeaponLv(lv);
    return;
  }
  if (id == "W001") W001Skill(lv);
  if (id == "W002") InsW002(lv);
}

// Stores the new level in the buff's global value. F002 goes through a function instead of a plain
// value, so it is handled before the table, and an unknown id changes nothing.
void PassiveWeapons::mappingBuffLv(std::string_view id, int lv) {
  struct Buff {
    const char* id;
    int* level;
    int museumId;
  };
  static constexpr int kNone = 0;
  const Buff buffs[] = {{"F001", &GlabolData::BulletScale, kNone}, {"F003", &GlabolData::BulletSpdPlus, kNone},
                        {"F004", &GlabolData::ReductionDmg, 204},  {"F005", &GlabolData::ExpPlus, 205},
                        {"F006", &GlabolData::HpRegen, 206},       {"F008", &GlabolData::MoveSpeedLv, 208},
                        {"F009", &GlabolData::MoreAckSpdLv, 209},  {"F010", &GlabolData::MoreDmgLv, 210},
                        {"F011", &GlabolData::MagnetLv, 211}};
  if (id == "F002") {
    GlabolData::BulletCDLevel(lv);
    return;
  }
  for (const Buff& buff : buffs) {
    if (id != buff.id) continue;
    if (id == "F011") engine::LogInfo(fmt::format("选择吸铁石-等级为：{}", lv));
    *buff.level = lv;
    // Must come after the level is stored, so that the hero's update can see the new value.
    if (id == "F008") {
      const HeroManager* heroes = HeroManager::Instance.Get();
      if (HeroBase* hero = heroes ? heroes->HeroBaseProxy.Get() : nullptr) hero->SpeedUpRSkill();
    }
    if (buff.museumId != kNone) MuseumData::AddMuseumExp(buff.museumId);
    return;
  }
}

// Sets one timer per weapon, held or not, so a weapon picked up later needs no timer of its own.
// Some artifacts shorten the period: level 5 takes insW004 from 3 seconds to 2.55.
void PassiveWeapons::insWeaponChecker() {
  const TimedWeapon timed[] = {
      {"insW003", &PassiveWeapons::insW003, 8.f},
      {"insW004", &PassiveWeapons::insW004, 3.f - 0.03f * (3.f * Artifact(4))},
      {"insW006", &PassiveWeapons::insW006, 7.f},
      {"insW007", &PassiveWeapons::insW007, 16.f},
      {"insW008", &PassiveWeapons::insW008, 5.f},
      {"insW009", &PassiveWeapons::insW009, 4.f - 0.03f * (4.f * Artifact(9))},
      {"insW0010", &PassiveWeapons::insW0010, 4.f},
      {"insW0011", &PassiveWeapons::insW0011, 4.f - 0.03f * (4.f * Artifact(11))},
      {"insW0015", &PassiveWeapons::insW0015, 4.f},
      {"insW0016", &PassiveWeapons::insW0016, 4.f},
  };
  // All of them first fire after one second. The period is worked out here, so a later change of
  // the buff does not reach a timer already set.
  for (const TimedWeapon& weapon : timed) CallEvery(weapon.name, 1.f, finalAttackCD(weapon.seconds), weapon.fire);
}

// The caller gets a plain pointer and has to keep a Ref if it needs the object after a wait.
engine::Object* PassiveWeapons::Effect(std::string_view name, engine::Vec3 at) {
  engine::Object& made = engine::Instantiate(fmt::format("Fx/{}", name));
  made.transform().SetPosition(at);
  return &made;
}

// The common way to make a weapon entity at once. It returns an empty entity when the template
// does not exist.
Entity PassiveWeapons::Weapon(Entity from, engine::Vec3 at, WeaponComponent record) {
  engine::ecs::World& world = World();
  if (!world.Exists(from)) return {};
  const Entity made = world.Instantiate(from);
  // The record is a copy, so the new entity can be written into it before it is stored; callers
  // need not set self.
  record.self = made;
  world.Set(made, record);
  world.Set(made, engine::ecs::Translation{at});
  // Starts with an empty link; weapons with a visible object set their own afterwards.
  world.Set(made, EntityGameObjectComponent{});
  return made;
}

}  // namespace game
