/*
 * Runs a chest's prize wheel from opening to exit. OpenRewardPanel builds the list of possible
 * prizes, fills ten slots from it and stops game time; OnClickBegin draws the stopping slot first
 * and then turns the pointer to it, while PointerInvoke makes the icons it passes hop. After the
 * stop, openAward applies the prizes one by one through ApplyPrize and reveals the filled cards.
 * `finalList` and `rewardIndexs` link these stages: the arms' slots index the entries. OnClickExit
 * hides everything and asks UIManager to resume.
 */
#include "battle/ui/reward_panel.h"

#include <cmath>

#include "battle/heroes/hero_manager.h"
#include "battle/ui/card_item.h"
#include "battle/ui/card_look.h"
#include "battle/ui/card_pool_data.h"
#include "battle/ui/ui_manager.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "foundation/services/sound/sfx.h"
#include "foundation/services/sound/sound_manager.h"
#include "foundation/tables/Template/static_buff_data.h"
#include "foundation/tables/Template/static_weapon_attribute.h"
#include "foundation/tables/tab_get.h"
#include "foundation/utility/vosk_algo.h"

namespace game {

REGISTER_BEHAVIOUR(RewardPanel);

namespace {

// Tied to the angle tables in the class, which describe ten slots; the modulo on slot numbers
// relies on it too.
constexpr int kSlots = 10;
constexpr int kSpinSound = 51;
constexpr float kIconRise = 111.f;

void Show(const engine::Ref<engine::Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// Returns the hero's own list, not a copy, so a lookup made after one prize sees the level it
// gave. The static empty list keeps the reference valid when there is no HeroManager.
const std::vector<LvupItem>& HeroList(bool buffs) {
  static const std::vector<LvupItem> none;
  if (!HeroManager::Instance) return none;
  return buffs ? HeroManager::Instance->HeroBuffs : HeroManager::Instance->HeroWeapons;
}

}  // namespace

// `spinBtnGO` closes the result view, while `btnGO` starts the spin. The panel hides itself until
// a chest opens it.
void RewardPanel::OnCreate() {
  if (spinBtnGO) spinBtnGO->onClick.Add(this, [this] { OnClickExit(); });
  if (auto* spin = btnGO ? btnGO->Get<engine::ui::Button>() : nullptr)
    spin->onClick.Add(this, [this] { OnClickBegin(); });
  SetActive(false);
}

void RewardPanel::OpenRewardPanel(int result) {
  itemList.clear();
  finalList.clear();
  for (const LvupItem& entry : CardPoolData::RewardList) {
    if (!card_look::IsWeapon(entry.WeaponID)) {
      itemList.push_back(entry.WeaponID);
      continue;
    }
    // A weapon the hero does not hold counts as level 0. One level below the top, a weapon is
    // offered only in its "B" form and only if HasBuffMatch agrees; otherwise it is left out. At
    // other levels it is offered as "A".
    const LvupItem* held = card_look::Last(HeroList(false), entry.WeaponID);
    const int level = held ? held->Lv : 0;
    if (level != card_look::kTopWeaponLevel - 1) {
      itemList.push_back(entry.WeaponID + "A");
    } else if (UIManager::Instance && UIManager::Instance->HasBuffMatch(entry.WeaponID)) {
      itemList.push_back(entry.WeaponID + "B");
    }
  }
  if (itemList.empty()) {
    // Everything is at its top: the chest gives nothing and the battle goes on.
    if (UIManager::Instance) UIManager::Instance->ResumeWhenFree();
    // Leaves before the music, the views or the time scale are touched, so there is nothing to
    // undo.
    return;
  }
  if (SoundManager::Instance) SoundManager::Instance->PlayBGM(Bgm::kWheel);
  for (const auto& card : rewardItems) Show(card, false);
  Show(rewardGO, false);
  if (spinGO) {
    spinGO->transform().SetLocalScale(0.f);
    spinGO->SetActive(true);
    engine::tween::Scale(spinGO->transform(), 1.f, 0.4f).RealTime();
  }
  resultNum = result;
  // Game time stands still from here on, which is why the panel's tweens are all marked RealTime.
  engine::game_time::SetScale(0.f);
  Show(btnGO, true);
  Show(btnSpin, true);
  // OnClickBegin shifts these slots in place, so they must return to 0, 3 and 7 for each chest.
  // Otherwise the last spin's offset would be added again while the pointer starts from 0, and the
  // prizes would no longer match the arms.
  rewardIndexs[0] = 0;
  rewardIndexs[1] = 3;
  rewardIndexs[2] = 7;
  SetActive(true);
  Show(fx_TableRun, false);
  Show(fx_TableStop, false);
  // Too few entries repeat in order up to ten.
  for (std::size_t k = 0; itemList.size() < kSlots; ++k) itemList.push_back(itemList[k]);
  // Value v picks entry v - 1, and 0 picks entry 0 too.
  for (const int v : VoskAlgo::GetRandom(0, static_cast<int>(itemList.size()), kSlots, 0)) {
    finalList.push_back(itemList[static_cast<std::size_t>(std::max(v - 1, 0))]);
  }
  // Puts each icon back at its resting height as well, since a hop may have been cut short. The
  // entry's "A" or "B" is part of the sprite name.
  for (int k = 0; k < kSlots && k < static_cast<int>(rewardIconImages.size()); ++k) {
    engine::ui::Image* icon = rewardIconImages[static_cast<std::size_t>(k)].Get();
    if (!icon) continue;
    icon->SetSprite("Icons/" + finalList[static_cast<std::size_t>(k)]);
    icon->transform().SetAnchoredPosition({0.f, kIconRise});
  }
  if (trans_Pointer) {
    // The spin's target angle is counted from rotation 0. With `result` 2, arms 0 and 1 are shown,
    // which belong to the first two entries of `rewardIndexs`.
    trans_Pointer->transform().SetLocalRotation(0.f);
    for (int j = 0; j < trans_Pointer->ChildCount(); ++j) trans_Pointer->Child(j).SetActive(j < result);
  }
}

// The spin button is hidden by the first press, and this check then ignores further ones.
void RewardPanel::OnClickBegin() {
  if (!btnGO || !btnGO->ActiveSelf()) return;
  if (SoundManager::Instance) SoundManager::Instance->PlaySE(kSpinSound);
  // The outcome is settled before the pointer moves. Offset 4 turns slots 0, 3 and 7 into 4, 7 and
  // 1 (11 modulo 10). `angles` has an eleventh entry of 360, so an offset of 10 would agree with
  // slot 0 as well.
  offset = engine::rng::Stream().Int(0, kSlots);
  for (int& slot : rewardIndexs) slot = (slot + offset) % kSlots;
  Show(btnGO, false);
  Show(btnSpin, false);
  // Loops without end and calls PointerInvoke each time round, until the pointer's completion
  // kills it.
  highlight = engine::tween::NewSequence().AppendInterval(0.f).AppendCallback(this, [this] { PointerInvoke(); });
  highlight.Loops(-1).RealTime();
  Show(fx_TableRun, true);
  if (!trans_Pointer) return;
  // Five full turns plus the slot's angle: offset 4 gives -1800 - 144 = -1944 degrees.
  engine::tween::Rotate(trans_Pointer->transform(), -1800.f - angles[offset], 3.f)
      .Ease(engine::Ease::OutSine)
      .RealTime()
      .OnComplete(this, [this] {
        Show(fx_TableRun, false);
        if (SoundManager::Instance) SoundManager::Instance->PlaySE(card_look::kSfxPrize1);
        highlight.Kill();
        Show(fx_TableStop, true);
        // The stop effect stays for one second before the result view replaces the wheel.
        engine::tween::NewSequence()
            .AppendInterval(1.f)
            .AppendCallback(this,
                            [this] {
                              openAward();
                              Show(fx_TableStop, false);
                            })
            .RealTime();
      });
}

void RewardPanel::PointerInvoke() {
  if (!trans_Pointer) return;
  // fmod keeps the sign, so a negative angle is moved into 0 to 360. The final -1944 becomes -144,
  // then 216, which lies within 10 degrees of slot 4's 215. Neighbouring slots are at least 35
  // degrees apart, so no two can match at once.
  float z = std::fmod(trans_Pointer->transform().LocalRotation(), 360.f);
  if (z < 0.f) z += 360.f;
  for (int k = 0; k < kSlots && k < static_cast<int>(rewardIconImages.size()); ++k) {
    if (std::abs(std::abs(z) - Testangles[k]) < 10.f && rewardIconImages[static_cast<std::size_t>(k)]) {
      IconAnimation(*rewardIconImages[static_cast<std::size_t>(k)], 1);
      iconIndex = k;
    }
  }
}

// The pointer can match the same slot many times in a row. Stopping the running tween and
// resetting the position makes each call start the hop afresh instead of stacking movements. One
// loop takes 0.3 s.
void RewardPanel::IconAnimation(engine::ui::Image& icon, int loops) {
  engine::Transform& place = icon.transform();
  engine::tween::KillTarget(place);
  place.SetAnchoredPosition({0.f, kIconRise});
  engine::tween::NewSequence()
      .Append(engine::tween::AnchoredPosition(place, {0.f, kIconRise + 50.f}, 0.15f))
      .Append(engine::tween::AnchoredPosition(place, {0.f, kIconRise}, 0.15f))
      .Loops(loops)
      .RealTime();
}

bool RewardPanel::ApplyPrize(const std::string& entry, int card) {
  engine::LogInfo("开奖道具id:" + entry);
  const bool isBuff = card_look::IsBuff(entry);
  // Weapon entries carry one extra letter that the hero's list does not use; buff entries are
  // whole ids.
  const std::string id = isBuff ? entry : entry.substr(0, entry.size() - 1);
  const LvupItem* held = card_look::Last(HeroList(isBuff), id);
  const int level = held ? held->Lv : 0;
  // An earlier prize of this spin may have brought it to the top already.
  if (level >= (isBuff ? card_look::kTopBuffLevel : card_look::kTopWeaponLevel)) return false;
  // This card is never displayed. It is set to the current level and raised once, and its
  // `curStar` and `kind` then describe the result for the visible card.
  CardItem holder;
  holder.Init(id, level, false);
  holder.Lvup();
  card_look::ResultFace face{.level = holder.curStar};
  if (isBuff) {
    const auto* row = Template::static_buff_data::Tables.Find(TabGet::Get_static_buff_data_ORDERID(id));
    face.icon = card_look::Icon(id, 0);
    face.name = row ? card_look::Text(row->Name) : std::string();
    face.info = row ? card_look::Text(row->Desc) : std::string();
  } else {
    // The letter follows the star actually reached, not the entry. If two arms hit the same weapon
    // two levels below the top, the first card shows "A" and the second, now at the top, shows
    // "B".
    const std::string icon = id + (holder.curStar == card_look::kTopWeaponLevel ? "B" : "A");
    const auto* row = Template::static_weapon_attribute::Tables.Find(GetWeaponOrderId(icon));
    // A new or evolved weapon shows its full description, any other the text for a level-up.
    const bool fresh = holder.kind == CardItem::kEvolution || holder.curStar == 1;
    face.icon = "Icons/" + icon;
    face.name = row ? card_look::Text(row->Name) : std::string();
    face.info = row ? card_look::Text(fresh ? row->Desc : row->LvUpDesc) : std::string();
    face.glow = holder.kind == CardItem::kEvolution;
  }
  face.background = "Sprite/BG" + std::to_string(holder.kind);
  // The star is remembered for the burst that follows the card's reveal. openAward has already
  // checked that this card exists.
  starIndex[card] = card_look::FillResultCard(*rewardItems[static_cast<std::size_t>(card)], face);
  return true;
}

void RewardPanel::openAward() {
  for (int j = 0; j < resultNum; ++j) {
    if (j < static_cast<int>(fx_reward.size())) Show(fx_reward[static_cast<std::size_t>(j)], false);
    if (j < static_cast<int>(reward.size())) Show(reward[static_cast<std::size_t>(j)], false);
  }
  Show(spinGO, false);
  Show(rewardGO, true);
  if (spinBtnGO) {
    spinBtnGO->object().SetActive(true);
    spinBtnGO->SetInteractable(true);
  }
  shownPrizes = 0;
  // `shownPrizes` is both the count and the next free card, and a refused prize does not advance
  // it. If the second of three prizes is refused, the first and third land on cards 0 and 1.
  for (int j = 0; j < resultNum && j < 3; ++j) {
    if (shownPrizes >= static_cast<int>(rewardItems.size()) || !rewardItems[static_cast<std::size_t>(shownPrizes)]) {
      break;
    }
    if (ApplyPrize(finalList[static_cast<std::size_t>(rewardIndexs[j])], shownPrizes)) ++shownPrizes;
  }
  if (shownPrizes == 1) {
    RevealAlone();
    return;
  }
  constexpr int kSounds[] = {card_look::kSfxPrize1, card_look::kSfxPrize2, card_look::kSfxPrize3};
  auto reveal = engine::tween::NewSequence();
  for (int i = 0; i < shownPrizes; ++i) {
    if (SoundManager::Instance) SoundManager::Instance->PlaySE(kSounds[i]);
    // Cards start 0.6 s apart, at 0, 0.6 and 1.2 s. Each takes 0.4 s to grow, so one settles
    // before the next begins.
    if (i > 0) reveal.AppendInterval(0.6f);
    reveal.AppendCallback(this, [this, i] { RewardAnimation(i); });
  }
  reveal.RealTime();
}

// The background is hidden and scaled to 0 before the card is activated, so nothing flashes at
// full size. The callback holds a Ref and checks it, as the card may be gone by then.
void RewardPanel::RewardAnimation(int i) {
  engine::Object* card = rewardItems[static_cast<std::size_t>(i)].Get();
  if (!card) return;
  engine::Object& bg = card->GetChild("bg");
  bg.SetActive(false);
  bg.transform().SetLocalScale(0.f);
  card->SetActive(true);
  bg.SetActive(true);
  engine::Ref<engine::Object> view = card;
  engine::tween::NewSequence()
      .Append(engine::tween::Scale(bg.transform(), 1.1f, 0.2f))
      .Append(engine::tween::Scale(bg.transform(), 1.f, 0.2f))
      .AppendCallback(this,
                      [this, view, i] {
                        if (view) card_look::BurstResultStar(*view, starIndex[i]);
                      })
      .RealTime();
}

void RewardPanel::RevealAlone() {
  engine::Object* card = rewardItems.front().Get();
  if (!card) return;
  // A single prize grows in whole, and its sound comes as it settles.
  engine::Object& bg = card->GetChild("bg");
  // Here the card itself is scaled, not its background as in RewardAnimation, so the background
  // must be at full size beforehand.
  bg.transform().SetLocalScale(1.f);
  bg.SetActive(true);
  card->SetActive(false);
  card->transform().SetLocalScale(0.f);
  card->SetActive(true);
  engine::Ref<engine::Object> view = card;
  engine::tween::NewSequence()
      .Append(engine::tween::Scale(card->transform(), 1.1f, 0.2f))
      .AppendCallback(this,
                      [] {
                        if (SoundManager::Instance) SoundManager::Instance->PlaySE(card_look::kSfxPrize1);
                      })
      .Append(engine::tween::Scale(card->transform(), 1.f, 0.2f))
      .AppendCallback(this,
                      [this, view] {
                        if (view) card_look::BurstResultStar(*view, starIndex[0]);
                      })
      .RealTime();
}

// The button is locked during its animation so that the exit runs once, and unlocked in the
// callback for the next chest. The panel is already hidden when ResumeWhenFree is called.
void RewardPanel::OnClickExit() {
  if (!spinBtnGO || !spinBtnGO->IsInteractable() || !UIManager::Instance) return;
  spinBtnGO->SetInteractable(false);
  UIManager::Instance->BtnAnimation(spinBtnGO->transform(), [this] {
    for (const auto& card : rewardItems) Show(card, false);
    spinBtnGO->object().SetActive(false);
    SetActive(false);
    Show(fx_TableRun, false);
    Show(fx_TableStop, false);
    spinBtnGO->SetInteractable(true);
    if (UIManager::Instance) UIManager::Instance->ResumeWhenFree();
    if (SoundManager::Instance) SoundManager::Instance->PlayFightBGM();
  });
}

// The last letter is always cut off, so the id must carry its "A" or "B". If the base id is first
// found at key 11, "A" gives 11 and "B" gives 12; this relies on the evolved row directly
// following the first one.
int RewardPanel::GetWeaponOrderId(std::string_view charId) {
  if (!card_look::IsWeapon(charId) || charId.empty()) return 0;
  const std::string_view base = charId.substr(0, charId.size() - 1);
  const auto& rows = Template::static_weapon_attribute::Tables;
  for (int key = 1; key <= rows.Count(); ++key) {
    const auto* row = rows.Find(key);
    if (row && row->WeaponId == base) return key + (charId.ends_with('B') ? 1 : 0);
  }
  return 0;
}

}  // namespace game
