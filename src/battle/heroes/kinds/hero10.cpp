#include "battle/heroes/kinds/hero10.h"

#include "battle/heroes/hero_manager.h"
#include "battle/heroes/shared/fx.h"
#include "battle/heroes/shared/weapon_spawn.h"
#include "engine/core/random.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"

namespace game {

REGISTER_BEHAVIOUR(Hero10);

namespace {

/// The number the blasts carry: none of the hero weapons', so their damage is credited to none.
constexpr int kBlastId = 1010;
constexpr float kBlowDelay = 0.5f;
constexpr float kGuardSeconds = 5.f;
/// The guard's share off each hit, and the share of what got through that heals.
constexpr float kGuardShare = 0.7f;
constexpr float kHealShare = 1.5f;
constexpr int kReleaseFactor = 5;
/// Chances in 101 that a blow taken when evolved answers with a blast.
constexpr int kCounterOdds = 30;

}  // namespace

void Hero10::OnStart() {
  Manager().SkillSustainTime = kGuardSeconds;
  FxJ_fire = object().FindChild("FxJ_fire");
  FxJ_state = object().FindChild("FxJ_state");
  Tra_insPos = object().FindChild("Tra_insPos");
}

engine::Vec3 Hero10::BlowPoint() const {
  return Tra_insPos ? Tra_insPos->transform().Position() : transform().Position();
}

int Hero10::ReduceHit(int dmg) const {
  return isPsrState ? dmg - static_cast<int>(static_cast<float>(dmg) * kGuardShare) : dmg;
}

void Hero10::WeaponAttack() {
  if (!isUseEndSkill) StartRoutine(IEAtk());
}

engine::Routine Hero10::IEAtk() {
  if (isUseEndSkill) co_await engine::NextFrame();
  playOverlay("Attack");
  co_await engine::WaitSeconds(kBlowDelay);
  if (isUseEndSkill) co_await engine::NextFrame();
  const engine::Vec3 at = BlowPoint();
  const bool evolved = weaponLv >= kEvolvedLevel;
  SpawnFx(evolved ? Fx2 : Fx1, {.position = at});
  WeaponComponent blast = AreaHit(kBlastId, weaponLv, WeaponFinalDmg(), evolved ? 1.5f : 1.f);
  blast.isMainWeapon = true;
  SpawnHit(world(), Manager().hero4RangeEntity, at, blast, {.link = false});
}

void Hero10::beHit() {
  if (weaponLv > 5) {
    if (isUseEndSkill) return;
    if (engine::rng::Int(0, 101) <= kCounterOdds) StartRoutine(IEAtk());
  }
  if (Manager().isSkill65) AddEnergy();
}

void Hero10::ChangeWeaponLv(int lv) {
  HeroBase::ChangeWeaponLv(lv);
  Manager().CutTotalMana(0.2f);
}

void Hero10::ShowGuard(bool shown) {
  for (engine::Object* part : {FxJ_state.Get(), FxJ_fire.Get()}) {
    if (part) part->SetActive(shown);
  }
}

void Hero10::LaunchSkill() {
  SaveDmg = 0;
  IsSaveDmg = true;
  isPsrState = true;
  ShowGuard(true);
}

void Hero10::SkillFinish() {
  IsSaveDmg = false;
  isPsrState = false;
  ShowGuard(false);
  HpAdd(static_cast<int>(kHealShare * static_cast<float>(SaveDmg)));
  StartRoutine(IESkillEndAtk());
}

engine::Routine Hero10::IESkillEndAtk() {
  isUseEndSkill = true;
  playOverlay("Skill");
  co_await engine::WaitSeconds(0.25f);
  for (int i = 0; i < 3; ++i) {
    const engine::Vec3 at = BlowPoint();
    SpawnFx(FxJ, {.position = at});
    // What the guard kept, given back: not a main weapon's hit, so it earns no energy.
    SpawnHit(world(), Manager().hero10RangeEntity, at, AreaHit(kBlastId, weaponLv, kReleaseFactor * SaveDmg, 1.3f),
             {.link = false});
    co_await engine::WaitSeconds(0.5f);
  }
  isUseEndSkill = false;
}

}  // namespace game
