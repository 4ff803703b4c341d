// The drifter: its cooldown fills with time and with every quarter unit it walks. Each attack drops a charge that
// drifts away from the stick for 0.7 s and goes off; charges and bursts are pooled and used again. Its skill
// doubles its speed.
#pragma once

#include <string>
#include <vector>

#include "battle/heroes/hero_base.h"
#include "engine/core/fields.h"
#include "engine/core/math.h"

namespace game {

class Hero11 : public HeroBase {
 public:
  /// The charge and burst looks below level 6 and at it: templates by name.
  std::string Fx1 = "Fx/FX_J011_charge_1";
  std::string Fx1_1 = "Fx/FX_J011_charge_2";
  std::string Fx2 = "Fx/FX_J011_burst_1";
  std::string Fx2_1 = "Fx/FX_J011_burst_2";
  FIELDS(armor, Fx1, Fx1_1, Fx2, Fx2_1)

  void OnMove() override;
  void LaunchSkill() override;
  void SkillFinish() override;
  void WeaponAttack() override;
  /// With its card the skill halves each hit.
  int ReduceHit(int dmg) const override;

  bool IsLightnessKill() const { return isLightnessKill; }
  /// Charges and burst looks made so far: the pools only grow.
  int ChargesMade() const { return static_cast<int>(AllMoveWeapons.size()); }
  int BurstsMade() const { return static_cast<int>(AllExFxs.size()); }

 protected:
  void OnStart() override;
  void Update() override;

 private:
  /// One pooled look: free once hidden (or gone); `time` is what is left of its drift or its showing.
  struct Pooled {
    engine::Ref<engine::Object> obj;
    float time = 0.f;
    engine::Vec3 moveDir{};
  };

  /// The first free entry, or null.
  static Pooled* FirstFree(std::vector<Pooled>& pool);
  /// Puts a free entry's look (or a new one, of the level's kind) at `at` and shows it.
  void Reuse(std::vector<Pooled>& pool, bool charge, engine::Vec3 at, float time, engine::Vec3 moveDir);
  /// A new look of the level's kind at `at`, named after its kind.
  engine::Object& MakeLook(bool charge, engine::Vec3 at) const;
  void Explode(Pooled& charge);

  std::vector<Pooled> AllMoveWeapons;
  std::vector<Pooled> AllExFxs;
  float scaleFx = 1.f;
  bool isLightnessKill = false;
  engine::Ref<engine::Object> SkillFx;
  engine::Vec3 curPos{};
};

}  // namespace game
