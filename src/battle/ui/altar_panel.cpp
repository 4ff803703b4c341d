/*
 * Runs the altar's offer from choice to result. Opening the panel picks the strongest weapon that
 * can rise, previews what the two buttons would give, and stores the outcome in `Index`,
 * `RewardNum` and two `CardItem` holders. Either button then applies levels through those holders
 * and the result view reads them back, so a refresh has to come before a click, and the raises
 * before `ShowReward`. The video's reward may arrive inside the request or later, which `paid` and
 * the checks in `Paid` sort out.
 */
#include "battle/ui/altar_panel.h"

#include "battle/heroes/hero_manager.h"
#include "battle/ui/altar_item.h"
#include "battle/ui/card_item.h"
#include "battle/ui/card_look.h"
#include "battle/ui/card_pool_data.h"
#include "battle/ui/reward_panel.h"
#include "battle/ui/ui_manager.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "foundation/services/ads/ad_manager.h"
#include "foundation/services/language/multilingual_manager.h"
#include "foundation/services/sound/sound_manager.h"
#include "foundation/tables/Template/static_weapon_attribute.h"

namespace game {

REGISTER_BEHAVIOUR(AltarPanel);

namespace {

constexpr int kAltarPlacement = 10;
/// Language rows of the choice view's two lines.
constexpr int kInfo1Text = 358;
constexpr int kInfo2Text = 359;
constexpr float kOneWeaponSpacing = -160.f;
constexpr float kTwoWeaponSpacing = -10.f;

// The hero's live list, not a copy: a raise applied through a `CardItem` shows here at once.
// Without a hero manager it is an empty list, which makes `BestWeapon` return -1.
std::vector<LvupItem>& Weapons() {
  static std::vector<LvupItem> none;
  return HeroManager::Instance ? HeroManager::Instance->HeroWeapons : none;
}

bool CanRise(const LvupItem& weapon) {
  return weapon.Lv < card_look::kTopWeaponLevel && !card_look::StuckBeforeEvolution(weapon);
}

bool HasEvolutionBuff(const LvupItem& weapon) {
  return UIManager::Instance && UIManager::Instance->HasBuffMatch(weapon.WeaponID);
}

/// The first weapon of the highest level that can rise, other than `except`; -1 when none.
int BestWeapon(int except) {
  const std::vector<LvupItem>& weapons = Weapons();
  int best = -1;
  for (int k = 0; k < static_cast<int>(weapons.size()); ++k) {
    const LvupItem& weapon = weapons[static_cast<std::size_t>(k)];
    if (k == except || (except >= 0 && weapon.WeaponID == weapons[static_cast<std::size_t>(except)].WeaponID)) continue;
    if (!CanRise(weapon)) continue;
    // Strictly greater keeps the earliest on a tie: levels 3, 4, 4 give index 1.
    if (best < 0 || weapon.Lv > weapons[static_cast<std::size_t>(best)].Lv) best = k;
  }
  return best;
}

void Show(const engine::Ref<engine::Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

// Defined here, where `CardItem` is complete; the header only declares it, and the `unique_ptr`
// members need the full type to delete it.
AltarPanel::AltarPanel() = default;
AltarPanel::~AltarPanel() = default;

void AltarPanel::OnCreate() {
  Instance = this;
  if (object().ChildCount() > 1) object().Child(1).SetActive(false);
  if (btn_Free) btn_Free->onClick.Add(this, [this] { OnClickBtnFree(); });
  if (btn_Ads) btn_Ads->onClick.Add(this, [this] { OnClickBtnAds(); });
  if (btn_Ok) btn_Ok->onClick.Add(this, [this] { ClosePanel(); });
  if (btn_Confirm) btn_Confirm->onClick.Add(this, [this] { ClosePanel(); });
  SetActive(false);
}

void AltarPanel::OnHide() { seq.Kill(); }

void AltarPanel::OpenAltarPanel() {
  if (UIManager::Instance) UIManager::Instance->OpenAnimation(object(), 1);
  EnableRaises(true);
  if (tex_Close) tex_Close->object().SetActive(false);
  if (obj_Reward) {
    obj_Reward->SetActive(false);
    obj_Reward->transform().SetLocalScale(1.f);
  }
  RefreshReward();
}

void AltarPanel::EnableRaises(bool enabled) {
  if (btn_Free) btn_Free->SetInteractable(enabled);
  if (btn_Ads) btn_Ads->SetInteractable(enabled);
}

// Undoes what `PreviewRaises` hid for an earlier, smaller offer, so it has to run before the new
// preview is laid out.
void AltarPanel::ShowEverySlot() {
  for (const auto& add : obj_add) Show(add, true);
  for (const auto& item : weaponItems) {
    if (item) item->object().SetActive(true);
  }
  if (btn_Free) btn_Free->object().SetActive(true);
  if (btn_Ads) btn_Ads->object().SetActive(true);
}

void AltarPanel::RefreshReward() {
  ShowEverySlot();
  maxItem = std::make_unique<CardItem>();
  secondItem = std::make_unique<CardItem>();
  const int best = BestWeapon(-1);
  // With no weapon to raise, `Index` and `level` both fall back to 0; the early return below then
  // keeps `PreviewRaises` from indexing a list that may be empty.
  Index = std::max(best, 0);
  const int level = best >= 0 ? Weapons()[static_cast<std::size_t>(best)].Lv : 0;
  if (tex_Info1) tex_Info1->SetText(MultilingualManager::GetValue(kInfo1Text).value_or(""));
  if (tex_Info2) tex_Info2->SetText(MultilingualManager::GetValue(kInfo2Text).value_or(""));
  if (tex_Info1) tex_Info1->object().SetActive(level > 0);
  Show(obj_Button, level > 0);
  Show(obj_weaponItems, level > 0);
  Show(obj_Tip, level <= 0);
  if (level <= 0) return;
  PreviewRaises();
  if (obj_ShowWeapons) {
    if (auto* row = obj_ShowWeapons->Get<engine::ui::HorizontalLayout>()) {
      // `RewardNum` is settled by `PreviewRaises`, so the spacing is chosen after it.
      row->spacing = RewardNum == 1 ? kOneWeaponSpacing : kTwoWeaponSpacing;
    }
  }
}

// A main weapon at level 3 would reach 5, so it is offered twice; at 4 it would reach 6 and needs
// the buff; at 5 it would pass the top, so the video turns to the second best weapon. The weapons
// are copied and the holders only initialised here: no level changes before a click.
void AltarPanel::PreviewRaises() {
  const LvupItem main = Weapons()[static_cast<std::size_t>(Index)];
  const LvupItem mainUp(main.WeaponID, main.Lv + 1, 0);
  // Two levels for the best weapon while they stay below the top; reaching the top takes its evolution buff.
  const int twiceRaised = main.Lv + 2;
  const bool twice =
      twiceRaised < card_look::kTopWeaponLevel || (twiceRaised == card_look::kTopWeaponLevel && HasEvolutionBuff(main));
  const int second = twice ? -1 : BestWeapon(Index);
  const auto preview = [this](int slot, const LvupItem& item, int bg, bool blink) {
    if (slot < static_cast<int>(weaponItems.size()) && weaponItems[static_cast<std::size_t>(slot)]) {
      weaponItems[static_cast<std::size_t>(slot)]->InitData(item, bg, blink);
    }
  };
  const auto showSlot = [this](std::size_t slot, bool shown) {
    if (slot < weaponItems.size() && weaponItems[slot]) weaponItems[slot]->object().SetActive(shown);
  };
  const auto showAdd = [this](std::size_t k, bool shown) {
    if (k < obj_add.size()) Show(obj_add[k], shown);
  };
  maxItem->Init(main.WeaponID, main.Lv, false);
  preview(0, main, 0, false);
  preview(1, mainUp, 1, true);
  RewardNum = twice || second < 0 ? 1 : 2;
  if (twice) {
    showAdd(0, true);
    showAdd(1, false);
    showSlot(3, false);
    preview(2, LvupItem(main.WeaponID, main.Lv + 2, 0), 2, true);
  } else if (second >= 0) {
    const LvupItem other = Weapons()[static_cast<std::size_t>(second)];
    showAdd(0, false);
    showAdd(1, true);
    showSlot(3, true);
    secondItem->Init(other.WeaponID, other.Lv, false);
    preview(2, other, 0, false);
    preview(3, LvupItem(other.WeaponID, other.Lv + 1, 0), 1, true);
  } else {
    // The best weapon can rise just once and no other can rise: the free raise covers that, so the
    // video button goes.
    showAdd(0, false);
    showAdd(1, false);
    showSlot(2, false);
    showSlot(3, false);
    if (btn_Ads) btn_Ads->object().SetActive(false);
  }
}

void AltarPanel::OnClickBtnFree() {
  EnableRaises(false);
  maxItem->Lvup();
  ShowReward(1);
}

void AltarPanel::OnClickBtnAds() {
  EnableRaises(false);
  AdManager::FailAction({this, [this] { EnableRaises(true); }});
  // Cleared before the request, because the reward can run inside `IsVip`. When it has not, the
  // buttons come back at once, and a later reward is checked in `Paid`.
  paid = false;
  AdManager::IsVip(kAltarPlacement, {this, [this] { Paid(); }});
  if (!paid) EnableRaises(true);
}

void AltarPanel::Paid() {
  // A reward that comes after a free raise, or after the panel has gone, would raise a second time.
  if (paid || !object().ActiveSelf() || (obj_Reward && obj_Reward->ActiveSelf())) return;
  paid = true;
  const LvupItem& main = Weapons()[static_cast<std::size_t>(Index)];
  // Decided before the raises, since `main` refers to the held record that `Lvup` changes. Main at
  // 4 without its buff and second at 3 end at 5 and 4; main at 4 with the buff goes to 6.
  const bool second = RewardNum == 2 && (main.Lv == 5 || (main.Lv == 4 && !HasEvolutionBuff(main)));
  if (second) {
    maxItem->Lvup();
    secondItem->Lvup();
  } else {
    maxItem->Lvup();
    maxItem->Lvup();
    // `Lvup` drops a finished weapon from the pools only on an evolution card. A holder
    // initialised at level 4 stays a plain level card through both raises, so reaching 6 is
    // handled here.
    if (maxItem->curStar == card_look::kTopWeaponLevel) CardPoolData::RemoveFullLv(maxItem->itemID);
  }
  ShowReward(2);
}

// `type` is 1 for the free raise and 2 for the video. The holders must already be raised, as the
// cards are filled from their `curStar`.
void AltarPanel::ShowReward(int type) {
  if (SoundManager::Instance) SoundManager::Instance->PlaySE(card_look::kSfxPrize1);
  Show(obj_Reward, true);
  if (object().ChildCount() > 1) object().Child(1).SetActive(false);
  if (tex_Close) tex_Close->object().SetActive(true);
  for (const auto& card : obj_RewardItems) {
    if (card) card->Child(0).SetActive(false);
  }
  for (int i = 0; i < RewardNum && i < static_cast<int>(obj_RewardItems.size()); ++i) {
    FillResult(i, i == 0 ? *maxItem : *secondItem);
  }
  // After a free raise only the first card is revealed, even when two weapons were on offer. The
  // confirm button follows 0.4 s after the last reveal starts: at 0.4 s for one card, at 0.7 s for
  // two.
  const bool two = type == 2 && RewardNum == 2;
  auto reveal = engine::tween::NewSequence().AppendCallback(this, [this] { RewardAnimation(0); });
  if (two) reveal.AppendInterval(0.3f).AppendCallback(this, [this] { RewardAnimation(1); });
  reveal.AppendInterval(0.4f)
      .AppendCallback(this,
                      [this] {
                        if (!btn_Confirm) return;
                        btn_Confirm->transform().SetLocalScale(0.f);
                        btn_Confirm->object().SetActive(true);
                        engine::tween::Scale(btn_Confirm->transform(), 1.f, 0.2f).RealTime();
                      })
      .RealTime();
}

void AltarPanel::FillResult(int i, const CardItem& card) {
  engine::Object* view = obj_RewardItems[static_cast<std::size_t>(i)].Get();
  if (!view) return;
  // An evolved weapon is looked up by its id with "B" instead of "A"; a missing row leaves name
  // and text empty. The star index returned is kept for the burst in `RewardAnimation`.
  const bool evolved = card.curStar == card_look::kTopWeaponLevel;
  const auto* row = Template::static_weapon_attribute::Tables.Find(
      RewardPanel::GetWeaponOrderId(card.itemID + (evolved ? "B" : "A")));
  starIndex[i] = card_look::FillResultCard(*view, {.icon = card_look::Icon(card.itemID, card.curStar),
                                                   .name = row ? card_look::Text(row->Name) : std::string(),
                                                   .info = row ? card_look::Text(row->Desc) : std::string(),
                                                   .background = evolved ? "Sprite/BG2" : "Sprite/BG0",
                                                   .glow = evolved,
                                                   .level = card.curStar});
}

void AltarPanel::RewardAnimation(int i) {
  engine::Object* card = obj_RewardItems[static_cast<std::size_t>(i)].Get();
  if (!card || !UIManager::Instance) return;
  card->SetActive(true);
  engine::Ref<engine::Object> view = card;
  UIManager::Instance->OpenAnimation(*card, 0, [this, view, i] {
    if (view) card_look::BurstResultStar(*view, starIndex[i]);
  });
}

void AltarPanel::StarAnimation(engine::ui::Image& starImage) { seq = card_look::BlinkStar(starImage); }

void AltarPanel::ClosePanel() {
  Show(obj_Button, false);
  Show(obj_Tip, false);
  if (btn_Confirm) btn_Confirm->object().SetActive(false);
  seq.Kill();
  if (UIManager::Instance) UIManager::Instance->CloseAnimation(object(), 2);
}

}  // namespace game
