// The hero's passive weapons and buffs: a chosen card's level put into effect, the weapons' repeating timers that
// start with the battle, and what each weapon puts on the field when it fires. Lives on the spawner's object and
// uses its entity templates.
#pragma once

#include <array>
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ecs/entity.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/routine.h"

namespace engine {
class Object;
}
namespace engine::ecs {
class World;
}

namespace game {

class FlowerLogic;

class PassiveWeapons : public engine::Behaviour {
 public:
  /// The battle's one; absent outside a battle.
  static inline engine::Ref<PassiveWeapons> Instance;

  /// A weapon card: the hero's own weapon ("J..") goes to the hero; W001 and W002 are built at once; the timed
  /// weapons read their level when they next fire.
  void mappingWeaponLv(std::string_view id, int lv);
  /// A buff card writes its level where the battle reads it.
  void mappingBuffLv(std::string_view id, int lv);
  /// The timers of the timed weapons, from 1 s after the start; their periods are fixed now.
  void insWeaponChecker();
  /// A period shortened by the attack-speed buff.
  static float finalAttackCD(float seconds);
  /// A passive weapon's damage at a level, from its row of the weapon table and the hero's base damage.
  static int RWeaponFianlDmg(int key, int lv);
  /// The level of the player's artifact for a weapon number, 0 without one.
  static float Artifact(int weapon);
  /// The level the hero holds of a weapon, 0 when it holds none.
  static int Level(std::string_view weaponId);

  /// Orbiting blades, lv + 1 of them, replacing the last ones.
  void W001Skill(int lv);
  /// One more aura around the hero; level 6 turns the ring red.
  void InsW002(int lv);
  void insW003();
  void insW004();
  void insW006();
  void insW007();
  void insW0015();
  void insW008();
  void insW009();
  void insW0010();
  void insW0011();
  void insW0016();
  /// A snowball's burst where it stands.
  void insW011RangeDmg(int lv, engine::Vec3 at, int dmg);

  /// The nearest monster or elite to a point, fences aside; the first found wins ties; null when there is none.
  engine::ecs::Entity getNearestEnemy(float x, float y);
  /// A package's contents land where it hit, recorded as commands: the burst and the hold that stops enemies.
  void InsPackageContent(int packageID, engine::Vec3 at, int lv);

 protected:
  void OnCreate() override;
  void OnStart() override;
  /// Development key P: every passive weapon one level up, to 6.
  void Update() override;

 private:
  void RaiseEveryWeapon();
  engine::ecs::World& World() const;
  /// A scene effect by template name at a place.
  engine::Object* Effect(std::string_view name, engine::Vec3 at);
  /// A live copy of a template with its record, place and a plain link to no object.
  engine::ecs::Entity Weapon(engine::ecs::Entity from, engine::Vec3 at, struct WeaponComponent record);

  engine::Routine delayW004Entity(float delay, int lv, int dmg, engine::Vec3 at, float range);
  engine::Routine delayW006Fire(engine::Ref<engine::Object> stream, float degrees);
  engine::Routine leiseDmg(engine::Ref<engine::Object> stream, float degrees, int lv);
  engine::Routine insW007Bullets(engine::ecs::Entity thrown, int dmg);
  engine::Routine beginFlowerLogic(engine::Ref<FlowerLogic> flower, float x, float y, int lv, int dmg);
  /// The oldest flower dies: its ground effect and slow zone go with it.
  void FlowerDies(FlowerLogic& flower);
  void invokingW006();
  void w006keepPos();
  void cancleKeepRotW6();

  std::vector<engine::ecs::Entity> w001List;
  std::vector<engine::Ref<engine::Object>> w001GOList;
  engine::Ref<engine::Object> rangeFxGO;
  /// The aura made last; a new level copies it.
  engine::ecs::Entity w002Entity;
  engine::ecs::Entity w007;
  engine::Vec3 w7LastPos{};
  /// The streams of the last firing.
  std::vector<engine::Ref<engine::Object>> leiseFx;
  /// The live flowers, oldest first; the evolved ones' ground effects, each with its slow zone.
  std::deque<engine::Ref<FlowerLogic>> flowers;
  std::vector<std::pair<engine::Ref<engine::Object>, engine::ecs::Entity>> flowerFxs;
};

}  // namespace game
