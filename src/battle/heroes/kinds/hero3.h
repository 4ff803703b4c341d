// Tinker: no gun of its own but twelve small drones, two in service at first and more as the weapon level rises,
// that float beside the hero, follow it and shoot the nearest enemy on their own timers; evolved, they turn gold.
// Its skill launches all twelve into a ring that circles the hero and shoots. A card skill calls down a lingering
// strike after every 200th drone shot, every 120th with a second.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "battle/heroes/hero_base.h"
#include "engine/core/math.h"

namespace game {

class PlaneBase;

class Hero3 : public HeroBase {
 public:
  /// The evolved drones' look.
  std::string sprite2;
  FIELDS_FROM(HeroBase, sprite2)

  void LaunchSkill() override;
  void SkillFinish() override;
  void WeaponAttack() override {}

  /// The drone of that number, 1 to 12; null when the figure lacks it.
  PlaneBase* Plane(int number) const;
  const std::vector<int>& OwnPlanes() const { return ownPlanes; }

  /// Drone shots counted towards the strike of the card skill.
  int HitTimes = 0;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void Update() override;

 private:
  enum class HeroState { IDLE, MOVE, DEAD };

  void addPlanes();
  /// Puts drone `number` in service unless it already is.
  void launch(int number, bool unlessOwned = true);
  bool owns(int number) const;
  void changeMat();

  std::map<int, engine::Ref<PlaneBase>> planes;
  /// The drones in service.
  std::vector<int> ownPlanes{1, 11};
  engine::Vec3 lastPos{};
  HeroState state = HeroState::IDLE;
  /// The weapon level the drones are set up for.
  int curWeaponLv = 1;
};

}  // namespace game
