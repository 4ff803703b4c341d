// The chain lightning hero: each attack jumps from the hero to the nearest enemy and on from enemy to enemy, two
// units at most a jump; with its cards a blow taken strikes back. Its skill is a pulse that swells round it.
#pragma once

#include <vector>

#include "battle/heroes/hero_base.h"
#include "engine/core/math.h"
#include "engine/scene/routine.h"

namespace game {

class Hero8 : public HeroBase {
 public:
  void OnMove() override;
  void OnIdle() override;
  void LaunchSkill() override;
  void SkillFinish() override {}
  void WeaponAttack() override;
  void ChangeWeaponLv(int lv) override;

  /// The enemy places the chain being built strikes, in order.
  const std::vector<engine::Vec2>& LinkList() const { return linkList; }

 protected:
  void initHeroMore() override;
  void beHit() override;

 private:
  static constexpr engine::Vec2 kNoTarget{999.f, 999.f};

  /// The nearest enemy within reach of `oriPos` not yet struck by this chain, which joins it; else (999, 999).
  engine::Vec2 findNearestTarget(engine::Vec2 oriPos);
  engine::Routine beHitIE();
  engine::Routine insSkillEntity();

  std::vector<engine::Vec2> linkList;
  int linkLen = 3;
  /// The attack being built is the one-jump strike back.
  bool skill52 = false;
  /// Just hurt: the next chain is drawn as a strike back.
  bool hit3 = false;
};

}  // namespace game
