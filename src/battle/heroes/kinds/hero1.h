// Blaze: an ember gun that fires one slow bullet at the nearest enemy each cooldown; where the bullet strikes, a
// blast burns every enemy around the spot, a big one from level 6 on. Its skill halves the cooldown while it lasts.
#pragma once

#include <vector>

#include "battle/heroes/hero_base.h"
#include "engine/core/math.h"

namespace game {

/// One bullet's strike, waiting for its blast: where, and 1 for a strong shot's big blast.
struct W1Class {
  engine::Vec3 Pos{};
  float Val = 0.f;
};

class Hero1 : public HeroBase {
 public:
  void LvUp() override;
  void LaunchSkill() override;
  void SkillFinish() override;
  void WeaponAttack() override;
  void CarrierHit(int weaponId, engine::Vec3 at, float mark) override;

  /// One blast at `insPos`; `val` 1 makes it big.
  void insBomb(engine::Vec3 insPos, float val);
  /// The cooldown at a weapon level: 1.5 s, a quarter shorter (0.24) with each level above the first.
  static float LevelCooldown(int level);

  /// Strikes waiting for their blast.
  std::vector<W1Class> RangePosList;

 protected:
  void OnStart() override;
  void Update() override;
  void initHeroMore() override;

 private:
  /// The skill's clip ends: the hero is free again.
  void onAniFinsh();
  /// The cooldown of the weapon's level, at a level-up and at the skill's end.
  void ApplyLevelCooldown();
  void DrainStrikes();

  engine::Ref<engine::Object> changeFx;
  /// Shots counted towards the strong fifth shot of the card skill.
  int attackTimes = 0;
};

}  // namespace game
