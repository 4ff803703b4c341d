// Sharpshooter: a rifle that fires short bursts at the nearest enemy within reach, as many bullets a cooldown as its
// weapon level, and from level 6 a single bullet every 0.12 s. Its skill lasts 15 s; meanwhile a rifle hit may burst
// into scatter rounds that fly out in four directions, or eight with its card skill.
#pragma once

#include <array>

#include "battle/heroes/hero_base.h"
#include "engine/core/math.h"
#include "engine/scene/routine.h"

namespace game {

class Hero14 : public HeroBase {
 public:
  void LaunchSkill() override { skillLaunch = true; }
  void SkillFinish() override { skillLaunch = false; }
  void WeaponAttack() override;
  void ChangeWeaponLv(int lv) override;
  void CarrierHit(int weaponId, engine::Vec3 at, float mark) override;

  /// A rifle hit at `pos`: while the skill runs, a chance of `curHit` + 1 in 100 to burst into scatter rounds.
  void InsBomb(engine::Vec3 pos);
  int FireNum() const { return fireNum; }

 protected:
  void OnStart() override;
  void initHeroMore() override;

 private:
  engine::Routine fireOneTime(int index);
  engine::Routine insBulletMainThread(engine::Vec3 pos);

  bool skillLaunch = false;
  int skillBulletNum = 4;
  /// Degrees anticlockwise from +y: the four diagonals first, then the four axes.
  std::array<float, 8> bulletAngles{45.f, 135.f, 225.f, 315.f, 0.f, 90.f, 180.f, 270.f};
  /// Percent.
  float curHit = 15.f;
  int fireNum = 1;
  /// Units a second, and the rifle's reach.
  float bulletSpd = 11.f;
  float checkDist = 3.5f;
  engine::Ref<engine::Object> firePosTrans;
};

}  // namespace game
