// The hero actor: set-up, the per-frame step, health, damage and revive, and its looks.
#include "battle/heroes/hero_base.h"

#include "battle/entities/components/weapon_components.h"
#include "battle/heroes/hero_manager.h"
#include "battle/heroes/shared/artifact.h"
#include "battle/heroes/shared/fx.h"
#include "battle/heroes/shared/hero_sounds.h"
#include "battle/ui/ui_manager.h"
#include "engine/animation/skeleton.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/ecs/world.h"
#include "engine/input/input.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"
#include "engine/ui/joystick.h"
#include "foundation/state/glabol_data.h"
#include "foundation/state/reconnection_data.h"
#include "foundation/tables/Template/static_gearskill_data.h"
#include "platform/haptics/haptics.h"

namespace game {

REGISTER_BEHAVIOUR(HeroBase);

namespace {

/// Seconds the damage lock holds after an accepted hit.
constexpr float kDamageLockSeconds = 0.2f;
/// The stone look: the hero goes this grey.
constexpr engine::Color kStoneTint{0.62f, 0.62f, 0.66f, 1.f};
/// The hit flash: the hero goes this red at its peak.
constexpr engine::Color kGlowTint{1.f, 0.45f, 0.45f, 1.f};
/// The double sword below half health: damage share gained, armour share lost.
constexpr float kDoubleSwordDamage = 0.5f;
constexpr float kDoubleSwordArmour = 0.3f;
/// The armour share the fort adds at its second level.
constexpr float kFortArmour = 0.3f;
/// Each level of the damage-reduction talent takes this share off a hit.
constexpr float kReductionPerLevel = 0.1f;
/// Skill 66: below this share of its health the hero shrugs off a hit when a draw of 0 to 100 is at most this.
constexpr float kLastStandShare = 0.1f;
constexpr int kLastStandOdds = 40;
/// Skill 2021 takes this share off the skill's energy cost.
constexpr float kCheaperSkillShare = 0.1f;
/// A revive brings the hero back at this share of its health, blinking for a while.
constexpr float kReviveShare = 0.75f;
constexpr float kReviveBlinkSeconds = 2.f;
constexpr float kReviveBlinkAlpha = 0.25f;
constexpr float kReviveBlinkPeriod = 0.5f;
/// Energy the development key H adds.
constexpr int kDevEnergy = 20;

float GearParam(int skill) { return static_cast<float>(Template::static_gearskill_data::Tables[skill].Param1); }

/// The damage buff's share, deepened by its artifact.
float DamageBuffShare() { return ArtifactFactor(210, 0.08f, 0.003f); }

}  // namespace

HeroManager& HeroBase::Manager() { return *HeroManager::Instance; }

void HeroBase::OnCreate() {
  skeletonAni = object().GetInChildren<engine::animation::Skeleton>(true);
  FindHealthBar();
}

void HeroBase::FindHealthBar() {
  if (engine::Object* bar = engine::scenes::Find("Canvas/MainPanel/BAR/Hp")) {
    if (engine::Object* fill = bar->FindChild("HP")) hpImage = fill->Get<engine::ui::Image>();
  }
}

engine::ui::Joystick* HeroBase::finger() const {
  if (!stick) stick = engine::scenes::FindBehaviour<engine::ui::Joystick>();
  return stick.Get();
}

engine::ecs::World& HeroBase::world() const { return *HeroManager::Instance->entityManager; }

void HeroBase::InitHeroBase(int id, int hp, int dph, int skillCost, int weaponID, float spd, int expLv, float expPlus,
                            int moveStyle, float dpgRate, float dpgMutiply) {
  const HeroManager& manager = *HeroManager::Instance;
  this->id = id;
  this->hp = hp;
  this->dph = dph;
  this->weaponID = weaponID;
  this->spd = spd;
  if (manager.isSkill2003) this->spd = this->spd * GearParam(2003) / 100.f + this->spd;
  if (manager.isSkill2015) this->spd = this->spd + this->spd * (GearParam(2015) / 100.f);
  oriSpd = this->spd;
  this->expLv = expLv;
  this->expPlus = expPlus;
  this->skillCost = manager.isSkill2021
                        ? skillCost - static_cast<int>(kCheaperSkillShare * static_cast<float>(skillCost))
                        : skillCost;
  specialMoveMode = moveStyle;
  this->dpgRate = dpgRate;
  this->dpgMutiply = dpgMutiply;
  tempHp = maxHp = curHp = hp;
  nextLvExp = expLv;
  glow = stone = 0.f;
  mainAlpha = 1.f;
  RefreshLook();
  initHeroMore();
  if (ReconnectionData::ChooseReconnect()) {
    curLv = ReconnectionData::GetValue(ReconnectEnum::ReHeroLevel);
    curHp = ReconnectionData::GetValue(ReconnectEnum::ReCurHp);
    curExp = ReconnectionData::GetValue(ReconnectEnum::ReCurExp);
    nextLvExp = ReconnectionData::GetValue(ReconnectEnum::ReNextExp);
    AddExp(0);
    energy = ReconnectionData::GetValue(ReconnectEnum::ReCurEnergy);
    if (UIManager::Instance) UIManager::Instance->RefreshMana(energy);
  }
}

// --- The per-frame step ---

void HeroBase::Update() {
  ShowHealth();
  DebugKeys();
}

void HeroBase::ShowHealth() {
  if (curHp == tempHp) return;
  if (HeroManager::Instance) {
    if (tempHp < curHp) {
      HeroManager::Instance->InsAddHpFx();
    } else {
      HeroManager::Instance->InsFx();
    }
  }
  tempHp = curHp;
  // The battle screens may put the bars up after the hero.
  if (!hpImage) FindHealthBar();
  if (hpImage) hpImage->SetFill(engine::Fraction(static_cast<float>(curHp), static_cast<float>(maxHp)));
  CheckDoubleSword();
}

void HeroBase::CheckDoubleSword() {
  if (!HeroManager::Instance || HeroManager::Instance->AbilityDoubleSworld <= 0) return;
  const bool atHalf = curHp <= maxHp / 2;
  if (!atHalf && stateDoubleSword) {
    stateDoubleSword = false;
    GlabolData::MoreDmgPer -= kDoubleSwordDamage;
  } else if (atHalf && !stateDoubleSword) {
    stateDoubleSword = true;
    GlabolData::MoreDmgPer += kDoubleSwordDamage;
  }
}

void HeroBase::DebugKeys() {
  if (engine::input::DevKeyDown("I")) WUDITEST = !WUDITEST;
  if (engine::input::DevKeyDown("H")) {
    engine::LogInfo("ADDEnergy");
    energy += kDevEnergy;
    AddEnergy();
  }
  // The hero's own weapon a level up, as its card would raise it.
  if (engine::input::DevKeyDown("J") && HeroManager::Instance && !HeroManager::Instance->HeroWeapons.empty()) {
    LvupItem& weapon = HeroManager::Instance->HeroWeapons.front();
    if (weapon.Lv < kEvolvedLevel) HeroManager::Instance->ChangeMainWeaponLv(++weapon.Lv);
  }
}

// --- Health ---

float HeroBase::rtArmor() const {
  float armour = armor;
  if (stateDoubleSword) armour -= kDoubleSwordArmour;
  if (stateFort && HeroManager::Instance && HeroManager::Instance->AbilityFort == 2) armour += kFortArmour;
  return armour;
}

bool HeroBase::HpChange(int dmg) {
  if (WUDITEST || Invincible || dmg <= 0 || isDamaging) return false;
  isDamaging = true;
  beHit();
  if (curHp == 0) {
    // A hero that is already down takes no lock: it would outlast a revive and keep the hero immune for good.
    isDamaging = false;
    return false;
  }
  dmg = dmg - static_cast<int>(static_cast<float>(dmg * GlabolData::ReductionDmg) * kReductionPerLevel);
  dmg = dmg - static_cast<int>(rtArmor() * static_cast<float>(dmg));
  if (IsSaveDmg) SaveDmg += dmg;
  if (HeroManager::Instance && HeroManager::Instance->isSkill66 &&
      static_cast<float>(maxHp) * kLastStandShare > static_cast<float>(curHp) &&
      engine::rng::Int(0, 101) <= kLastStandOdds) {
    dmg = 0;
  }
  curHp -= dmg;
  heroBeHitEffect();
  if (curHp < 0) curHp = 0;
  if (curHp > 0) {
    PlaySfx(Sfx::kHeroHurt);
    platform::haptics::Current().LightImpact();
    if (HeroManager::Instance && HeroManager::Instance->AbilityBeHitRecHp >= 1) Skill28RecHp();
  } else {
    PlaySfx(Sfx::kHeroDown);
    if (UIManager* screens = UIManager::Instance.Get()) {
      // The revive dialog while a revive is left, else the lost battle.
      if (screens->HasChance()) {
        screens->CallChanceWindow();
      } else {
        screens->CallGameOverWindow();
      }
    }
  }
  CallAfter("unlockDmg", kDamageLockSeconds, &HeroBase::unlockDmg);
  return true;
}

void HeroBase::unlockDmg() { isDamaging = false; }

void HeroBase::HpAdd(int rec) {
  curHp = std::min(curHp + rec, maxHp);
  PlaySfx(Sfx::kHeal);
}

void HeroBase::HpAddShare(float per) {
  if (curHp >= maxHp) return;
  HpAdd(static_cast<int>(static_cast<float>(maxHp) * per));
}

void HeroBase::ReviveHp() {
  SpawnFx("Fx/Buff_fuhuo", {.position = transform().Position()});
  curHp = static_cast<int>(kReviveShare * static_cast<float>(maxHp));
  isDamaging = false;
  mainAlpha = kReviveBlinkAlpha;
  RefreshLook();
  colorTc.Kill();
  colorTc = engine::tween::To(this, &HeroBase::mainAlpha, 1.f, kReviveBlinkPeriod)
                .From(kReviveBlinkAlpha)
                .Ease(engine::Ease::Linear)
                .Loops(-1, engine::LoopType::Yoyo)
                .OnUpdate(this, &HeroBase::RefreshLook);
  Cancel("stopColorChange");
  CallAfter("stopColorChange", kReviveBlinkSeconds, &HeroBase::stopColorChange);
  reviveTimes += 1;
}

void HeroBase::stopColorChange() {
  colorTc.Kill();
  mainAlpha = 1.f;
  RefreshLook();
}

// --- Looks ---

void HeroBase::heroBeHitEffect() {
  glow = 0.f;
  glowTween.Kill();
  glowTween = engine::tween::To(this, &HeroBase::glow, 1.f, 0.15f)
                  .Ease(engine::Ease::Linear)
                  .OnUpdate(this, &HeroBase::RefreshLook)
                  .OnComplete(this, [this] {
                    glowTween = engine::tween::To(this, &HeroBase::glow, 0.f, 0.05f)
                                    .Ease(engine::Ease::Linear)
                                    .OnUpdate(this, &HeroBase::RefreshLook);
                  });
}

void HeroBase::PetrifactionFx(float val) {
  stone = val;
  RefreshLook();
}

void HeroBase::RefreshLook() {
  engine::animation::Skeleton* figure = skeleton();
  if (!figure) return;
  const engine::Color white{};
  const engine::Color stoned = engine::Lerp(white, kStoneTint, stone);
  engine::Color tint = engine::Lerp(stoned, kGlowTint, glow);
  tint.a = mainAlpha;
  figure->tint = tint;
}

void HeroBase::playAni(std::string_view aniName) {
  if (engine::animation::Skeleton* figure = skeleton()) figure->SetAnimation(0, aniName, true);
}

void HeroBase::ChangeWeaponLv(int lv) { weaponLv = std::min(lv, kEvolvedLevel); }

// --- The main weapon's damage ---

int HeroBase::WeaponFinalDmg() const {
  const int base =
      GlabolData::TESTHIGHDMG +
      static_cast<int>((dpgRate + dpgMutiply * static_cast<float>(weaponLv - 1)) * static_cast<float>(dph));
  return base +
         static_cast<int>(DamageBuffShare() * static_cast<float>(GlabolData::MoreDmgLv) * static_cast<float>(base));
}

int HeroBase::WeaponFiveDmg() const {
  const int base = GlabolData::TESTHIGHDMG + static_cast<int>((dpgRate + dpgMutiply * 3.f) * static_cast<float>(dph));
  return base +
         static_cast<int>(DamageBuffShare() * static_cast<float>(GlabolData::MoreDmgLv) * static_cast<float>(base));
}

}  // namespace game
