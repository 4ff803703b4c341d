/*
 * Keeps the level of one weapon or buff and applies a raise wherever that level is recorded.
 * `Init` settles level, kind and table row; `Lvup` moves the card's own level, the offers, the
 * hero's list and the battle together, then trims the pools. On the level-up panel `initProp`
 * draws the face from what `Init` found, and a tap leads through `OnClickCard` to `Lvup`. Holders
 * without a scene object call `Init` with `uiC` false, which stops before the face is touched.
 */
#include "battle/ui/card_item.h"

#include "battle/entities/weapons/passive_weapons.h"
#include "battle/heroes/hero_manager.h"
#include "battle/ui/card_look.h"
#include "battle/ui/card_pool_data.h"
#include "battle/ui/lvup_controller.h"
#include "battle/ui/ui_manager.h"
#include "engine/core/strings.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "foundation/services/guide/guide_manager.h"
#include "foundation/services/sound/sfx.h"
#include "foundation/services/sound/sound_manager.h"
#include "foundation/state/player_data.h"

namespace game {

REGISTER_BEHAVIOUR(CardItem);

namespace {

constexpr const char* kFirstPickGuide = "guide_3pick1";

std::vector<LvupItem> kNoItems;

// `kNoItems` stands in when there is no hero manager. `Lvup` appends only when there is one, so
// that shared list stays empty.
std::vector<LvupItem>& HeroList(bool buffs) {
  if (!HeroManager::Instance) return kNoItems;
  return buffs ? HeroManager::Instance->HeroBuffs : HeroManager::Instance->HeroWeapons;
}

/// The last row of the table that matches, as duplicates resolve.
template <class Rows, class Matches>
auto LastRow(const Rows& rows, Matches matches) -> std::optional<std::decay_t<decltype(*rows.begin())>> {
  std::optional<std::decay_t<decltype(*rows.begin())>> found;
  for (const auto& row : rows) {
    if (matches(row)) found = row;
  }
  return found;
}

void Show(const engine::Ref<engine::Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void CardItem::OnCreate() {
  if (button) button->onClick.Add(this, [this] { OnClickCard(); });
}

// A held level overrides `stars`. A weapon held at 5 becomes an evolution card and looks up the
// row with `Star` 6; at other levels it is a level card on the row with `Star` 1. An id that is
// neither weapon nor buff keeps the kind the card had.
void CardItem::Init(const std::string& id, int stars, bool uiC) {
  itemID = id;
  curStar = stars;
  if (card_look::IsWeapon(id)) {
    if (const LvupItem* held = card_look::First(HeroList(false), id)) curStar = held->Lv;
    if (curStar == card_look::kTopWeaponLevel - 1) {
      kind = kEvolution;
      viewStar = card_look::kTopWeaponLevel;
    } else {
      star = stars;
      kind = kWeaponLevel;
      viewStar = 1;
    }
    if (uiC) Show(newGO, kind == kEvolution || curStar == 0);
  } else if (card_look::IsBuff(id)) {
    if (const LvupItem* held = card_look::First(HeroList(true), id)) curStar = held->Lv;
    kind = kBuff;
    if (uiC) Show(newGO, curStar == 0);
  }
  if (kind == kBuff) {
    buffTab = LastRow(Template::static_buff_data::Tables, [&](const auto& row) { return row.WeaponId == id; });
  } else {
    weaponTab = LastRow(Template::static_weapon_attribute::Tables,
                        [&](const auto& row) { return row.WeaponId == id && row.Star == viewStar; });
  }
  if (!uiC) return;
  if (button) button->SetInteractable(true);
  initProp();
}

// `curStar` goes up first, as the new record, the battle and the checks at the end use the new
// level. A card at 0 for something not yet held becomes a record at level 1, which is also passed
// to `CardPoolData`; a held one just gains a level.
void CardItem::Lvup() {
  ++curStar;
  const bool isBuff = kind == kBuff;
  for (LvupItem& offer : CardPoolData::LvupList) {
    if (offer.WeaponID == itemID) ++offer.Lv;
  }
  std::vector<LvupItem>& held = HeroList(isBuff);
  if (LvupItem* record = card_look::First(held, itemID)) {
    ++record->Lv;
  } else if (HeroManager::Instance) {
    held.emplace_back(itemID, curStar, 0);
    CardPoolData::AddCard(1, LvupItem(itemID, curStar, 0));
  }
  if (PassiveWeapons* weapons = PassiveWeapons::Instance.Get()) {
    if (isBuff) {
      weapons->mappingBuffLv(itemID, curStar);
    } else {
      weapons->mappingWeaponLv(itemID, curStar);
    }
  }
  // Counted after the append, so the pick that fills a list triggers this; later raises with a
  // full list repeat the call.
  if (static_cast<int>(HeroList(false).size()) == card_look::kMostHeld) CardPoolData::RemoveWhenFull(0);
  if (static_cast<int>(HeroList(true).size()) == card_look::kMostHeld) CardPoolData::RemoveWhenFull(1);
  // `kind` dates from `Init`, so a weapon raised from 4 to 6 on one holder does not pass here; the
  // altar covers that case itself.
  if ((kind == kEvolution && curStar == card_look::kTopWeaponLevel) ||
      (kind == kBuff && curStar == card_look::kTopBuffLevel)) {
    CardPoolData::RemoveFullLv(itemID);
  }
}

void CardItem::initProp() {
  if (bg && LvupController::Instance && kind < static_cast<int>(LvupController::Instance->bgs.size())) {
    bg->SetSprite(LvupController::Instance->bgs[static_cast<std::size_t>(kind)]);
  }
  // The face shows the level the card gives: the held stars and the blinking new one.
  int iconLevel = 1;
  if (curStar == card_look::kTopWeaponLevel - 1) {
    Show(starGO, false);
    Show(sixStarGO, true);
    Show(fx_outLine, true);
    if (sixStar) StarAnimation(*sixStar);
    iconLevel = card_look::kTopWeaponLevel;
  } else if (curStar < card_look::kTopWeaponLevel - 1) {
    Show(starGO, true);
    Show(sixStarGO, false);
    Show(fx_outLine, false);
    // `curStar` is the held level and also the index of the star to gain: at 2, fills 0 to 2 show
    // and fill 2 blinks.
    for (int k = 0; k < static_cast<int>(starGOs.size()); ++k) {
      if (starGOs[static_cast<std::size_t>(k)]) starGOs[static_cast<std::size_t>(k)]->object().SetActive(k <= curStar);
    }
    if (curStar < static_cast<int>(starGOs.size()) && starGOs[static_cast<std::size_t>(curStar)]) {
      StarAnimation(*starGOs[static_cast<std::size_t>(curStar)]);
    }
  }
  if (kind == kBuff) {
    if (nameText) nameText->SetText(buffTab ? card_look::Text(buffTab->Name) : std::string());
    if (descText) descText->SetText(buffTab ? card_look::Text(buffTab->Desc) : std::string());
    if (iconImage) iconImage->SetSprite(card_look::Icon(itemID, 0));
    Show(Match, true);
    FillMatch();
    return;
  }
  // A weapon's first card and its evolution use the full description; further levels use the
  // level-up text.
  const bool fresh = kind == kEvolution || (curStar == 0 && star == 0);
  if (nameText) nameText->SetText(weaponTab ? card_look::Text(weaponTab->Name) : std::string());
  if (descText) descText->SetText(weaponTab ? card_look::Text(fresh ? weaponTab->Desc : weaponTab->LvUpDesc) : "");
  if (iconImage) iconImage->SetSprite(card_look::Icon(itemID, iconLevel));
  Show(obj_Evo, false);
  Show(Match, false);
}

// Each held weapon that matches the buff and has not evolved takes the next child icon, as long as
// there are children left. The row is then sized to the icons in use: two of width 80 give 160.
void CardItem::FillMatch() {
  if (!Match || !buffTab || !UIManager::Instance) return;
  const std::vector<std::string> parts = engine::Split(UIManager::Instance->HasWeaponMatch(buffTab->WeaponId), '|');
  int shown = 0;
  float width = 0.f;
  for (const LvupItem& weapon : HeroList(false)) {
    if (weapon.Lv == card_look::kTopWeaponLevel) continue;
    for (const std::string& part : parts) {
      if (part != weapon.WeaponID || shown >= Match->ChildCount()) continue;
      engine::Object& icon = Match->Child(shown++);
      icon.SetActive(true);
      if (auto* image = icon.Get<engine::ui::Image>()) image->SetSprite(card_look::Icon(weapon.WeaponID, 1));
      width += icon.transform().Size().x;
    }
  }
  for (int k = shown; k < Match->ChildCount(); ++k) Match->Child(k).SetActive(false);
  Show(obj_Evo, shown > 0);
  if (shown > 0) Match->transform().SetSizeDelta({width, Match->transform().SizeDelta().y});
}

void CardItem::StarAnimation(engine::ui::Image& starImage) {
  // The blink never ends by itself; replacing the handle alone would leave the old one fading its
  // star.
  seq.Kill();
  seq = card_look::BlinkStar(starImage);
}

void CardItem::KillSeq() {
  seq.Kill();
  Show(fx_outLine, false);
  for (const auto& fill : starGOs) {
    if (fill) fill->SetAlpha(1.f);
  }
  if (sixStar) sixStar->SetAlpha(1.f);
}

// Has to run before `Lvup`: it takes `curStar` as the star about to be gained, so at 2 it bursts
// the third star, and after the raise it would pick the fourth.
void CardItem::PlayGainedStar() {
  if (curStar == card_look::kTopWeaponLevel - 1) {
    card_look::Burst(fx_sixStar.Get());
  } else if (curStar >= 0 && curStar < static_cast<int>(starGOs.size()) && starGOs[static_cast<std::size_t>(curStar)] &&
             starGOs[static_cast<std::size_t>(curStar)]->object().ChildCount() > 0) {
    card_look::Burst(&starGOs[static_cast<std::size_t>(curStar)]->object().Child(0));
  }
}

void CardItem::OnClickCard() {
  LvupController* panel = LvupController::Instance.Get();
  // A second tap in the same frame, or one after the pick, changes nothing.
  if (panel && panel->isSelect) return;
  if (panel) panel->SetIsSelect(true);
  if (SoundManager::Instance) SoundManager::Instance->PlaySE(Sfx::kButtonPress);
  PlayGainedStar();
  Lvup();
  if (button) button->SetInteractable(false);
  // A guide with no entry counts as not done.
  const int* guideDone = PlayerData::NoviceGuide.Find(kFirstPickGuide);
  if (GuideManager::Self && (!guideDone || *guideDone == 0)) {
    if (panel && panel->guide) panel->guide->SetActive(false);
    GuideManager::Self->CompleteGuide(kFirstPickGuide, {});
  }
  if (panel) panel->HideSelf(itemID);
}

}  // namespace game
