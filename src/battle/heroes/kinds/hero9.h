// The sword sage: each attack throws a small fan of sword slashes along the stick, and every fifth a wide fan
// besides; while its skill runs every attack does, and the slashes hit harder. Reaching level 6 it transforms,
// held still, and fights as in its skill until the next one ends.
#pragma once

#include <string>

#include "battle/heroes/hero_base.h"
#include "engine/core/math.h"
#include "engine/scene/routine.h"

namespace game {

class Hero9 : public HeroBase {
 public:
  void OnMove() override;
  void OnIdle() override;
  void LaunchSkill() override;
  void SkillFinish() override;
  void WeaponAttack() override;
  void ChangeWeaponLv(int lv) override;

  bool Transforming() const { return lv6Before; }

 protected:
  void initHeroMore() override;

 private:
  void rotWeapon();
  void insSword(engine::Vec2 dire, bool isSkill);
  engine::Routine insOneSword(std::string fxName, engine::Vec2 dire, float delay, float dmgPer, float scale);
  void endTransformation();

  engine::Ref<engine::Object> crosshair;
  int attackTimes = 0;
  /// Attacks to a wide fan: 5, and 1 while the skill runs.
  int attackSkillNum = 5;
  bool lv6Before = false;
  /// Holds attacks and the moving steps back; only ever cleared.
  bool skillBefore = false;
  /// Gathers a level card's saving during the skill; nothing reads it.
  float tempMana = 0.f;
};

}  // namespace game
