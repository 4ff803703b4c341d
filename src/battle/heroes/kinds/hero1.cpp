#include "battle/heroes/kinds/hero1.h"

#include "battle/heroes/hero_manager.h"
#include "battle/heroes/shared/aim.h"
#include "battle/heroes/shared/hero_sounds.h"
#include "battle/heroes/shared/target_search.h"
#include "battle/heroes/shared/weapon_spawn.h"
#include "engine/animation/skeleton.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"

namespace game {

REGISTER_BEHAVIOUR(Hero1);

namespace {

/// The hero weapon's number; its bullets carry their strike back to the hero under it.
constexpr int kWeaponId = 101;
constexpr int kBigLevel = 6;
/// Every fifth shot of the card skill is strong.
constexpr int kStrongEvery = 5;
/// Units a second: slow, so that the bullet is seen on its way.
constexpr float kBulletSpeed = 6.f;
/// The blast's reach once its flash has spread (the sheet's third frame), small and big.
constexpr float kSmallReach = 0.3f;
constexpr float kBigReach = 1.f;
constexpr int kSmallSheet = 7;
constexpr int kBigSheet = 8;
/// Hundredths of a second per frame; the sheet advances one frame a game frame at most.
constexpr float kBlastFrameTime = 0.7f;

}  // namespace

float Hero1::LevelCooldown(int level) {
  // Step by step, as the rule is written: each level takes 0.24 of what is left.
  float seconds = 1.5f;
  for (int i = 1; i < level; ++i) seconds = seconds - 0.24f * seconds;
  return seconds;
}

void Hero1::OnStart() { changeFx = object().FindChild("fire"); }

void Hero1::initHeroMore() {
  // The card skill trims the cooldown before the weapon first sets it, and the weapon's value replaces the trimmed
  // one: the card leaves every cooldown as it was.
  HeroManager& manager = Manager();
  if (manager.isSkill34) manager.SetTotalMana(static_cast<float>(static_cast<int>(0.9f * manager.TotalMana())));
}

void Hero1::ApplyLevelCooldown() { Manager().SetTotalMana(LevelCooldown(weaponLv)); }

// --- The gun ---

void Hero1::WeaponAttack() {
  const engine::Vec2 from = engine::XY(transform().Position());
  const std::optional<FoundEnemy> target = NearestEnemy(world(), from);
  if (!target) return;
  const engine::Vec2 d = engine::Normalize(target->position - from);
  engine::ecs::Entity prototype = Manager().bullet1Entity;
  float strong = 0.f;
  if (weaponLv >= kBigLevel) {
    // Every blast is big from here on, so the shot needs no mark.
    prototype = Manager().bullet1BEntity;
  } else if (Manager().isSkill35 && ++attackTimes == kStrongEvery) {
    attackTimes = 0;
    prototype = Manager().bullet1BEntity;
    strong = 1.f;
  }
  WeaponComponent bullet = StraightShot(kWeaponId, weaponLv, 0, 0.3f, d, kBulletSpeed);
  bullet.desSelfWhenTouch = true;
  bullet.tempValue = strong;
  bullet.carrier = true;
  SpawnHit(world(), prototype, transform().Position(), bullet, {.rotation = Heading(d, HeadingSide::ByVector)});
}

void Hero1::CarrierHit(int weaponId, engine::Vec3 at, float mark) {
  if (weaponId == kWeaponId) RangePosList.push_back({at, mark});
}

void Hero1::Update() {
  HeroBase::Update();
  DrainStrikes();
}

void Hero1::DrainStrikes() {
  // A rising index over a shrinking list: about half of one frame's strikes blast now, the rest in later frames.
  for (std::size_t index = 0; index < RangePosList.size(); ++index) {
    const W1Class strike = RangePosList[index];
    RangePosList.erase(RangePosList.begin() + static_cast<std::ptrdiff_t>(index));
    insBomb(strike.Pos, strike.Val);
  }
}

void Hero1::insBomb(engine::Vec3 insPos, float val) {
  const int full = WeaponFinalDmg();
  const int dmg = Manager().isSkill36 ? static_cast<int>(0.8f * static_cast<float>(full)) : full;
  const bool big = weaponLv == kBigLevel || val == 1.f;
  WeaponComponent blast = AreaHit(kWeaponId, weaponLv, dmg, 0.f);
  // Its reach, given when the flash has spread.
  blast.tempValue = big ? kBigReach : kSmallReach;
  blast.isMainWeapon = true;
  const float size = big ? 2.f : 1.2f;
  SpriteSheetAnimation_Data sheet = SheetSprite(big ? kBigSheet : kSmallSheet, 16, 4, 4, kBlastFrameTime, {size, size});
  sheet.currentFrame = 0;
  sheet.isOneTime = true;
  sheet.layer = 0;
  SpawnHit(world(), Manager().bullet1RangeEntity, insPos, blast, {.sprite = sheet});
  PlaySfx(Sfx::kBlast);
}

// --- The cooldown and the skill ---

void Hero1::LvUp() { ApplyLevelCooldown(); }

void Hero1::LaunchSkill() {
  if (engine::animation::Skeleton* figure = skeleton()) {
    figure->SetAnimation(0, "Change", false).OnComplete({this, &Hero1::onAniFinsh});
  }
  if (changeFx) changeFx->SetActive(true);
  Manager().CutTotalMana(0.5f);
}

void Hero1::onAniFinsh() {
  HeroManager& manager = Manager();
  manager.MoveSwitch = true;
  manager.FireSwitch = true;
  manager.InvincibleSwitch = false;
}

void Hero1::SkillFinish() {
  playAni("Idle");
  HeroManager& manager = Manager();
  manager.TankSwitch = false;
  manager.InvincibleSwitch = false;
  if (changeFx) changeFx->SetActive(false);
  ApplyLevelCooldown();
}

}  // namespace game
