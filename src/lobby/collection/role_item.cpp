/*
 * Turns an owned hero's id, level and quality into the numbers and the look of its card. Init
 * stores who the hero is, Recompute derives health, attack and the next price from the tables, and
 * UpdateContent wraps Init for grid cells, adding the registration and the merge marks. A level
 * change reruns Recompute alone, so the picture, the badge and the quality skills stay as Init
 * left them. A tap goes to the active hero merge screen if there is one, and otherwise to the link
 * that opens the detail panel.
 */
#include "lobby/collection/role_item.h"

#include <algorithm>

#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "foundation/analytics/analysis_manager.h"
#include "foundation/framework/vosk_singleton.h"
#include "foundation/state/game_data.h"
#include "foundation/state/player_data.h"
#include "foundation/tables/Template/static_character_attribute.h"
#include "foundation/tables/Template/static_character_upgrade.h"
#include "foundation/tables/Template/static_upgrade_data.h"
#include "foundation/tables/Template/static_weapon_attribute.h"
#include "foundation/tables/tab_get.h"
#include "lobby/collection/card_face.h"
#include "lobby/collection/collection_links.h"
#include "lobby/collection/merge_card.h"
#include "lobby/collection/merge_view.h"

namespace game {

REGISTER_BEHAVIOUR(RoleItem);

namespace {

using Template::static_character_attribute;
using Template::static_character_upgrade;
using Template::static_upgrade_data;

}  // namespace

void RoleItem::Init(int itemId, const std::string& charId, int level, int qualityType) {
  ItemId = itemId;
  CharId = charId;
  // The row key, quality and level have to be stored before Recompute below, which takes no
  // arguments and reads all three from the card.
  OrderId = TabGet::Get_static_character_attribute_ORDERID(charId);
  QualityType = static_cast<game::QualityType>(qualityType);
  Level = level;
  const static_character_attribute& row = static_character_attribute::Tables[OrderId];
  MaxLevel = static_upgrade_data::Tables[TabGet::Get_static_upgrade_data_ORDERID(1, qualityType)].LevelCap;
  Recompute();
  WeaponId = row.Weapon;
  SkillId = row.Skill;
  GreenSkillId = row.GreenSkill;
  BlueSkillId = row.BlueSkill;
  PurpleSkillId = row.PurpleSkill;
  GoldSkillId = row.GoldSkill;
  RedSkillId = row.RedSkill;

  if (fx_S) fx_S->SetActive(false);
  if (img_S) img_S->object().SetActive(std::ranges::find(kSpecialHeroes, OrderId) != std::end(kSpecialHeroes));
  ShowQuality(QualityType, img_iconBg.Get(), trans_quaImg.Get(), text_quaUp.Get());
  // An empty name resolves to the hero's own picture, which works here because OrderId and CharId
  // are already set.
  ChangeIcon("");
  if (text_level) text_level->SetText(LevelText(Level));
  weaponSkills = QualitySkills({GreenSkillId, BlueSkillId, PurpleSkillId, GoldSkillId, RedSkillId}, QualityType);

  if (btn_click) {
    // A card can be filled more than once; without the clear, each fill would add a handler and
    // one tap would run several. It also drops an action set by RefreshClickAddListener.
    btn_click->onClick.Clear();
    btn_click->onClick.Add(this, [this] { BtnClickEvent(); });
  }
}

void RoleItem::Recompute() {
  const static_character_attribute& row = static_character_attribute::Tables[OrderId];
  const static_upgrade_data& upgrade =
      static_upgrade_data::Tables[TabGet::Get_static_upgrade_data_ORDERID(1, static_cast<int>(QualityType))];
  // Level 1 has no level gain, only the base and the quality's fixed bonus. With Hp 100, UpgradeHp
  // 10 and EvolveHp 50, level 4 gives 100 + 10 * 3 + 50 = 180.
  const int steps = Level - 1;
  HP = row.Hp + upgrade.UpgradeHp * steps + upgrade.EvolveHp;
  // A hero's attack also counts its main weapon's; the base columns belong to equipment.
  Dph = row.Dph + upgrade.UpgradeATK * steps + Template::static_weapon_attribute::Tables[row.Weapon].Dph +
        upgrade.EvolveATK;
  // The price of going from this level to the next stands in the row of the current level, so it
  // has to be read again after each change of Level.
  const static_character_upgrade& cost = static_character_upgrade::Tables[Level];
  needCoin = cost.Gold;
  needExpBottle = cost.Amount;
}

void RoleItem::UpdateContent(const EquipItemData& itemData) {
  const BackpackItemData& entry = *itemData.BackpackItemData;
  Init(entry.ItemId, entry.NameId, entry.Level, static_cast<int>(entry.QualityType));
  if (GameData::PlayerData) RegisterCard(GameData::PlayerData->AllRoles, this);
  // Comes last because the merge screen is handed the card itself, which by now carries this
  // entry's id, quality and level.
  if (auto* merge = MergeView<RoleItem>::Active()) merge->ApplyStates(*this, entry);
}

void RoleItem::UpGradeLevel(int _level) {
  // With a cap of 20, a request for 23 stores 20; the entry, the label and the report below all
  // use the capped value.
  Level = std::min(_level, MaxLevel);
  if (GameData::PlayerData) {
    // The owned entry is what UpdateContent fills from, so without this write a later fill from it
    // would bring the old level back.
    if (const auto entry = GameData::PlayerData->GetBackpackItem(ItemId)) entry->Level = Level;
  }
  Recompute();
  if (text_level) text_level->SetText(LevelText(Level));
  const AnalysisParameters parameters{{"character_id", CharId},
                                      {"level_int", std::to_string(GameData::level_int)},
                                      {"upgrade_type", "1"},
                                      {"after_level", std::to_string(Level)},
                                      {"after_quality", std::to_string(static_cast<int>(QualityType))},
                                      {"is_use", PlayerData::NowUseRoleCharId == CharId ? "1" : "0"}};
  VoskSingleton<AnalysisManager>::Instance().Analysis("character_upgrade", &parameters);
}

bool RoleItem::CanUpgrade() const {
  // A guide step that was never recorded is found as null and counts as unfinished, as does a
  // value other than 1.
  const int* guide = PlayerData::NoviceGuide.Find("guide_character");
  const int bottles = PlayerData::PropsData ? PlayerData::PropsData->ExpBottle : 0;
  return PlayerData::Coin >= needCoin && bottles >= needExpBottle && guide && *guide == 1;
}

void RoleItem::SetRedDotActive(bool active) {
  if (img_redDot) img_redDot->object().SetActive(active);
}

void RoleItem::setBtnClick(bool enabled) {
  if (btn_click) btn_click->SetInteractable(enabled);
}

void RoleItem::setLevelTextActive(bool isShow, int _level) {
  if (!text_level) return;
  text_level->SetEnabled(isShow);
  // This changes the label only: passing 7 writes 7 and leaves Level, the stats and the cost
  // alone. The text is written even while hidden.
  text_level->SetText(LevelText(_level == 0 ? Level : _level));
}

void RoleItem::ChangeIcon(const std::string& sprite) {
  if (!img_icon) return;
  if (!sprite.empty()) {
    // Key 0 marks a card that has not been filled, so there is no hero picture to go back to and
    // the current one stays.
    img_icon->SetSprite(sprite);
  } else if (OrderId != 0) {
    img_icon->SetSprite("Icons/" + CharId);
  }
}

void RoleItem::CloseChackInPut() {
  for (engine::ui::Image* part : {img_iconBg.Get(), img_icon.Get()}) {
    if (part) part->raycastTarget = false;
  }
  if (btn_click) {
    if (auto* picture = btn_click->object().Get<engine::ui::Graphic>()) picture->raycastTarget = false;
  }
}

void RoleItem::SetFx() {
  if (fx_S) fx_S->SetActive(true);
}

void RoleItem::BtnClickEvent() {
  // The merge screen is looked up when the callback runs, not when the tap is wired, so the same
  // card serves both the grid and the merge.
  PressFeedback(transform(), {this, [this] {
                                // In the hero merge screen a tap chooses instead of opening the panel.
                                if (auto* merge = MergeView<RoleItem>::Active()) return merge->OnCardTap(*this);
                                if (CollectionLinks::OpenRole) CollectionLinks::OpenRole(*this);
                              }});
}

MergeMarks RoleItem::Marks() const {
  return {.select = trans_select.Get(), .lock = trans_lock.Get(), .use = trans_use.Get(), .button = btn_click.Get()};
}

void RoleItem::SetSynState(bool isSelectToSyn, bool islock) {
  // A card without an owned entry has id 0; the first test keeps it from matching when no hero id
  // is in use either.
  const bool inUse = ItemId != 0 && ItemId == PlayerData::NowUseRoleItemId;
  ShowMergeMarks(object(), Marks(), isSelectToSyn, islock, inUse);
  // The hero in use is never a material of another hero, whatever a release of a slot says.
  const auto* merge = MergeView<RoleItem>::Active();
  // Runs after ShowMergeMarks so that it has the last word. It needs a hero in SynItem, and the id
  // comparison exempts the hero in use when it is that hero itself.
  if (inUse && merge && merge->SynItem && merge->SynItem->ItemId != ItemId) {
    setBtnClick(false);
    SetMaterialMASK(true);
  }
}

void RoleItem::SetMaterialMASK(bool isMask) { SetMaterialMask(object(), Marks(), isMask); }

void RoleItem::RefreshClickAddListener(engine::Action action) {
  if (!btn_click) return;
  // Replaces the handler set by Init, and a later Init puts the usual tap back, so call this after
  // filling the card.
  btn_click->onClick.Clear();
  btn_click->onClick.Add(this, [this, action = std::move(action)] { CollectionLinks::Press(transform(), action); });
}

}  // namespace game
