// The hero manager in battle: the main weapon's cooldown, the hits the hero takes, healing, pickups flying in and
// the revive.
#include <algorithm>

#include "battle/entities/components/managed_components.h"
#include "battle/entities/components/tags.h"
#include "battle/entities/target_icon_controller.h"
#include "battle/heroes/hero_base.h"
#include "battle/heroes/hero_manager.h"
#include "battle/heroes/shared/artifact.h"
#include "battle/heroes/shared/fx.h"
#include "battle/heroes/shared/hero_sounds.h"
#include "battle/heroes/shared/hop_and_fly.h"
#include "battle/heroes/shared/weapon_spawn.h"
#include "engine/ecs/transform.h"
#include "engine/ecs/world.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"
#include "foundation/state/glabol_data.h"

namespace game {

namespace {

/// The fort's share off the cooldown.
constexpr float kFortShare = 0.3f;
/// Museum ids of the artifacts of the attack-speed and regeneration buffs.
constexpr int kAttackSpeedArtifact = 209;
// ArtifactFactor is asked for this id in HpRegen, as it is for the attack-speed id in
// TotalManaChange.
constexpr int kRegenArtifact = 206;
constexpr float kPetrifiedSeconds = 2.f;
constexpr float kReviveInvincibleSeconds = 4.f;

}  // namespace

// --- The cooldown's length ---

float HeroManager::TotalMana() const {
  return fortUp ? manaWithoutFort - kFortShare * manaWithoutFort : manaWithoutFort;
}

// Replaces the length before the fort's share, so earlier shortenings and cuts are lost.
void HeroManager::SetTotalMana(float seconds) { manaWithoutFort = seconds; }

// The floor holds for the length without the fort; with the fort up, TotalMana can still come out
// at 0.7 of the floor.
void HeroManager::ShortenTotalMana(float seconds) {
  const float shortened = manaWithoutFort - seconds;
  // A length already below the floor is left alone rather than raised to it.
  manaWithoutFort = shortened >= kShortestCooldown ? shortened : std::min(manaWithoutFort, kShortestCooldown);
}

// Cuts compound on what is left: two cuts of 0.5 leave a quarter of the length, not nothing.
void HeroManager::CutTotalMana(float share) { manaWithoutFort = manaWithoutFort - manaWithoutFort * share; }

void HeroManager::SetFortCooldown(bool up) { fortUp = up; }

// Works on the current length, so a second call at the same level cuts the already shortened
// length again.
void HeroManager::TotalManaChange() {
  CutTotalMana(ArtifactFactor(kAttackSpeedArtifact, 0.1f, 0.003f) * static_cast<float>(GlabolData::MoreAckSpdLv));
}

// --- The cooldown itself ---

void HeroManager::SetManaFill(float fill) {
  if (mpImage) mpImage->SetFill(fill);
}

// The tween runs to `length` in `length` seconds, so curMana counts elapsed seconds. The duration
// is fixed at the start: if the fort takes TotalMana from 2 to 1.4 midway, the bar fills against
// 1.4 but the shot still comes at 2.
void HeroManager::mpUp() {
  curMana = 0.f;
  const float length = TotalMana();
  engine::tween::To(this, &HeroManager::curMana, length, length)
      .Ease(engine::Ease::Linear)
      .OnUpdate(this,
                [this] {
                  if (!stopRenderManaChange) SetManaFill(engine::Fraction(curMana, TotalMana()));
                })
      .OnComplete(this, [this] {
        curMana = 0.f;
        SetManaFill(1.f);
        manaFull();
      });
}

// The next cooldown starts before the shot, so a length changed inside WeaponAttack does not alter
// the duration just begun. With FireSwitch off the shot is dropped, not saved, and the cycle goes
// on.
void HeroManager::manaFull() {
  mpUp();
  if (FireSwitch && HeroBaseProxy) HeroBaseProxy->WeaponAttack();
}

void HeroManager::mpCanAddUp() {
  // The running tween has to go first, or it would keep writing curMana beside the new one.
  te.Kill();
  curMana = 0.f;
  AddMana = 0.f;
  firedThisCooldown = false;
  SetManaFill(0.f);
  const float length = TotalMana();
  te = engine::tween::To(this, &HeroManager::curMana, length, length)
           .Ease(engine::Ease::Linear)
           .OnUpdate(this,
                     [this] {
                       // Both parts are read afresh on each update: with a total of 2 and 0.5
                       // added, the bar is full when curMana reaches 1.5. A total that shrinks
                       // midway also ends the wait early.
                       const float fill = engine::Fraction(AddMana + curMana, TotalMana());
                       if (!stopRenderManaChange) SetManaFill(fill);
                       if (fill >= 1.f) manaCanAddFull();
                     })
           // A cooldown that grew meanwhile would never fill its bar: its end counts as full.
           .OnComplete(this, [this] {
             if (!firedThisCooldown) manaCanAddFull();
           });
}

// The restart clears AddMana, so mana beyond a full bar is not carried into the next cooldown.
void HeroManager::manaCanAddFull() {
  firedThisCooldown = true;
  curMana = 0.f;
  SetManaFill(0.f);
  mpCanAddUp();
  if (FireSwitch && HeroBaseProxy) HeroBaseProxy->WeaponAttack();
}

// Only the display stops; the cooldown keeps running and firing.
void HeroManager::StopRenderManaUI() {
  stopRenderManaChange = true;
  if (mpBarGO) mpBarGO->SetActive(false);
}

void HeroManager::ChangeMainWeaponLv(int lv) {
  if (HeroBaseProxy) HeroBaseProxy->ChangeWeaponLv(lv);
}

// --- Hits ---

void HeroManager::BeHit(int dmg, bool isPetrifactionBullet) {
  // A hit dropped here does not petrify either.
  if (engine::game_time::Scale() == 0.f || InvincibleSwitch || !HeroBaseProxy) return;
  // The tenth is truncated before it is taken off: 25 loses 2 and becomes 23, and a hit below 10
  // loses nothing. ReduceHit then works on the result.
  if (isSkill43) dmg = std::max(dmg - static_cast<int>(static_cast<float>(dmg) * 0.1f), 0);
  dmg = HeroBaseProxy->ReduceHit(dmg);
  HeroBaseProxy->HpChange(dmg);
  if (!isPetrifactionBullet) return;
  // Reached whatever damage is left, so a hit reduced to 0 still petrifies.
  MoveSwitch = false;
  FireSwitch = false;
  HeroBaseProxy->PetrifactionFx(1.f);
  // A second petrifying hit restarts the full wait. Hits at 0 s and 1.5 s free the hero at 3.5 s;
  // without the cancel the first call would free him at 2 s.
  Cancel("exitPetrifactionBullet");
  CallAfter("exitPetrifactionBullet", kPetrifiedSeconds, &HeroManager::exitPetrifactionBullet);
}

void HeroManager::exitPetrifactionBullet() {
  if (HeroBaseProxy) HeroBaseProxy->PetrifactionFx(0.f);
  MoveSwitch = true;
  FireSwitch = true;
}

// --- Healing ---

void HeroManager::HpRegen() {
  if (!HeroBaseProxy) return;
  // The product is truncated to whole points: a factor of 0.03 with 30 max HP at level 1 gives
  // 0.9, which heals nothing.
  const float x = ArtifactFactor(kRegenArtifact, 0.03f, 0.002f) * static_cast<float>(HeroBaseProxy->MaxHp()) *
                  static_cast<float>(GlabolData::HpRegen);
  if (static_cast<int>(x) > 0) HeroBaseProxy->HpAdd(static_cast<int>(x));
}

void HeroManager::AddHp(int val) {
  if (HeroBaseProxy) HeroBaseProxy->HpAdd(val);
}

void HeroManager::MeatAdd(engine::Object& go) {
  PlaySfx(Sfx::kMeatPickup);
  // Held as a reference that can turn empty, since the object may be gone before its flight ends.
  // The healing below does not wait for the landing.
  engine::Ref<engine::Object> meat = &go;
  HopAndFly(go, {this, [meat] {
                   if (engine::Object* arrived = meat.Get()) arrived->Destroy();
                 }});
  if (!HeroBaseProxy) return;
  float share = 0.5f;
  // AbilityRecoverFood is both the switch and the meal counter: it starts at 1 and rises with each
  // meat. Skills 2004 and 2016 count only inside this branch.
  if (AbilityRecoverFood >= 1) {
    SpawnFx("Fx/Buff_zhiliao", {.position = {0.f, 0.75f, 0.f}, .parent = HeroObject.Get()});
    const int stacks = AbilityRecoverFood;
    AbilityRecoverFood += 1;
    // The first meat heals 0.55 of max HP, the second 0.6, and from the sixth on the bonus stays
    // at 0.3. The two skills come on top of that cap, so the share can reach 1.
    share = 0.5f + std::min(0.05f * static_cast<float>(stacks), 0.3f);
    if (isSkill2004) share += 0.1f;
    if (isSkill2016) share += 0.1f;
  }
  HeroBaseProxy->HpAdd(static_cast<int>(share * static_cast<float>(HeroBaseProxy->MaxHp())));
  if (AbilitySpeedFood > 0) {
    AbilitySpeedFood += 1;
    HeroBaseProxy->RefreshSpd();
  }
}

void HeroManager::PickupMagnet(engine::Object& go, engine::Action onFinish) {
  engine::Ref<engine::Object> magnet = &go;
  // onFinish runs at the landing even if the object is already gone. The reference is read only
  // afterwards, so an object destroyed by onFinish is not touched.
  HopAndFly(go, {this, [magnet, onFinish] {
                   onFinish();
                   engine::Object* arrived = magnet.Get();
                   if (!arrived) return;
                   // Its marker goes with it.
                   if (TargetIconController::IsBuild()) {
                     TargetIconController::Remove(TargetIconController::Instance().ItemMagnetDatas, arrived);
                   }
                   arrived->Destroy();
                 }});
}

// --- Revive ---

void HeroManager::ReviveHero() {
  if (!HeroBaseProxy) return;
  HeroBaseProxy->ReviveHp();
  // Set before time runs again, because BeHit ignores hits at time scale 0 but not at 1.
  InvincibleSwitch = true;
  engine::game_time::SetScale(1.f);
  CallAfter("insFullScreenBomb", 0.1f, &HeroManager::insFullScreenBomb);
  float invincible = kReviveInvincibleSeconds;
  if (isSkill2006) invincible += 1.f;
  if (isSkill2019) invincible += 1.f;
  // The protection lasts 4 s, 5 with one of the two skills and 6 with both.
  CallAfter("turnNormal", invincible, &HeroManager::turnNormal);
}

void HeroManager::insFullScreenBomb() {
  // bullet5Entity is the prototype of the blast; without it the revive goes on with no blast.
  if (!entityManager || !entityManager->Exists(bullet5Entity)) return;
  SpawnHit(*entityManager, bullet5Entity, POS(), AreaHit(999, 0, 9999, 4.f), {.self = false, .lifetime = 0.01f});
}

void HeroManager::turnNormal() { InvincibleSwitch = false; }

void HeroManager::InIceRange(engine::Vec2 icePos) {
  // Each patch is judged on its own: several may appear within the wait.
  CallAfter("checkIce", 0.35f, [this, icePos] {
    // The hero's position is read after the wait, while icePos was stored at the call: a hero who
    // has left the patch by then is not slowed.
    if (HeroBaseProxy && engine::Distance(engine::XY(POS()), icePos) < 1.f) HeroBaseProxy->SpeedDownIce();
  });
}

// --- Markers ---

void HeroManager::InsAddHpFx() {
  const engine::Vec3 at = POS();
  // The entity marker and the prefab effect are independent: either, both or neither may appear,
  // depending on what is set up.
  if (entityManager && entityManager->Exists(addHpfxEntity)) {
    const engine::ecs::Entity marker = entityManager->Instantiate(addHpfxEntity);
    entityManager->Set(marker, engine::ecs::Translation{at});
    entityManager->Set(marker, FollowTag{});
  }
  if (!addHpFxPrefab.empty()) SpawnFx(addHpFxPrefab, {.position = at});
}

// Works like InsAddHpFx, but its marker gets no FollowTag.
void HeroManager::InsFx() {
  const engine::Vec3 at = POS();
  if (entityManager && entityManager->Exists(fxEntity)) {
    entityManager->Set(entityManager->Instantiate(fxEntity), engine::ecs::Translation{at});
  }
  if (!damageFxPrefab.empty()) SpawnFx(damageFxPrefab, {.position = at});
}

}  // namespace game
