/*
 * Supplies the equipment side of the merge screen: which owned items and live cards it works on,
 * how a filter picks them, and what the preview shows at the next quality. The overrides read the
 * player data and the tables, while the shared merge base calls them. After a merge, RefreshInUse
 * rebinds worn pieces and recomputes the totals. The rest drives the filter list, where
 * btnsortBtnsEvent applies a filter, refreshBtnsBG marks the choice and ShowList opens or closes
 * the buttons.
 */
#include "lobby/collection/equip_synthetic_view.h"

#include <fmt/core.h>

#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/recycling_grid.h"
#include "engine/ui/text.h"
#include "foundation/services/interface/ui_const.h"
#include "foundation/services/language/multilingual_manager.h"
#include "foundation/state/game_data.h"
#include "foundation/state/player_data.h"
#include "foundation/tables/Template/static_gear_data.h"
#include "foundation/tables/Template/static_upgrade_data.h"
#include "foundation/tables/tab_get.h"
#include "lobby/collection/collection_links.h"
#include "lobby/collection/consumed_items.h"
#include "lobby/collection/equip_view.h"
#include "lobby/shell/lobby_ui_controller.h"

namespace game {

REGISTER_BEHAVIOUR(EquipSyntheticView);

namespace {

using Template::static_gear_data;

/// Language rows of the preview's value kind.
constexpr int kAttackText = 788;
constexpr int kHealthText = 789;
constexpr const char* kFilterOff = "Sprite/Filter_bg1";
constexpr const char* kFilterOn = "Sprite/Filter_bg2";

const static_gear_data& GearRow(const std::string& gearId) {
  return static_gear_data::Tables[TabGet::Get_static_gear_data_ORDERID(gearId)];
}

}  // namespace

void EquipSyntheticView::OnCreate() {
  MergeView<EquipItem>::OnCreate();
  if (btn_filtrate) btn_filtrate->onClick.Add(this, [this] { btnFiltrateEvent(); });
  for (std::size_t i = 0; i < btn_sortBtns.size(); ++i) {
    // The index is captured by value, so each button keeps its own. Unset buttons get no handler,
    // which btnsortBtnsEvent relies on when it dereferences the pressed one.
    if (btn_sortBtns[i]) btn_sortBtns[i]->onClick.Add(this, [this, i] { btnsortBtnsEvent(static_cast<int>(i)); });
  }
}

// Returns the list itself, not a copy, and needs the player data to exist; LiveCards works the
// same way on the cards that EquipItem::UpdateContent registers.
EquipSyntheticView::Items& EquipSyntheticView::KindItems() const { return GameData::PlayerData->AllEquipItemDatas; }

std::vector<engine::Ref<EquipItem>>& EquipSyntheticView::LiveCards() const { return GameData::PlayerData->AllEquips; }

bool EquipSyntheticView::MatchesFilter(const BackpackItemData& entry, int refreshType) const {
  // Filters 1 to 5 are the slots necklace to shoes.
  return static_cast<int>(entry.EquipType) == refreshType + 1;
}

void EquipSyntheticView::WritePreview(const EquipItem& main, QualityType next) {
  const bool attack = main.ValueType == EquipItem::kAttack;
  if (text_upValueType) {
    text_upValueType->SetText(MultilingualManager::GetValue(attack ? kAttackText : kHealthText).value_or(""));
  }
  if (text_nowValue) text_nowValue->SetText(fmt::format("{}", main.Value));
  const auto& row = Template::static_upgrade_data::Tables[TabGet::Get_static_upgrade_data_ORDERID(
      static_cast<int>(main.EquipType), static_cast<int>(next))];
  const int steps = main.level - 1;
  // The same sum as EquipItem::Recompute, taken from the next quality's row at an unchanged level;
  // the two must stay alike or the preview would differ from the merged card. With base 20, evolve
  // 8 and 5 per level, level 4 gives 20 + 8 + 15 = 43.
  const int value =
      attack ? row.BaseAtk + row.EvolveATK + row.UpgradeATK * steps : row.BaseHp + row.EvolveHp + row.UpgradeHp * steps;
  if (text_upValue) text_upValue->SetText(fmt::format("{}", value));
}

std::array<int, 5> EquipSyntheticView::SkillsOf(const EquipItem& card) const {
  const static_gear_data& row = GearRow(card.WeaponId);
  return {row.GreenSkill, row.BlueSkill, row.PurpleSkill, row.GoldSkill, row.RedSkill};
}

std::string EquipSyntheticView::NameKey(const EquipItem& card) const { return GearRow(card.WeaponId).Name; }

std::string EquipSyntheticView::Placeholder(const EquipItem& slot, bool sameItem) const {
  // When the very same piece is required, its own picture is shown; otherwise the slot's icon is
  // enough, taken from SynItem when set and from the given card when not.
  if (sameItem) return "Icons/" + GearRow(slot.WeaponId).ImageId;
  return UIConst::GetEquipTypeIconSprite(SynItem ? SynItem->EquipType : slot.EquipType);
}

void EquipSyntheticView::RemoveConsumed(const std::vector<int>& ids) { RemoveEquips(ids); }

void EquipSyntheticView::RefreshInUse(const std::vector<account::Backpack>& merged) {
  const LobbyUIController* lobby = LobbyUIController::Instance.Get();
  const EquipView* view = lobby ? lobby->EquipView.Get() : nullptr;
  for (const account::Backpack& entry : merged) {
    // Entries that are not worn are passed over, as no slot shows them.
    if (entry.status != account::kBackpackInUse || !view) continue;
    // A worn main shows its new quality in its slot, and its value counts in the totals from now on.
    if (ServiceDeck* slot = view->SlotOf(static_cast<game::EquipType>(entry.subtype))) {
      slot->Bind(entry.id, entry.itemId.value_or(""), entry.lv, entry.quality);
    }
  }
  // Runs once after the loop, when the slots have been rebound, and also when no merged piece is
  // worn.
  PlayerData::UpdataAttributeData();
}

void EquipSyntheticView::btnFiltrateEvent() { ShowList(!isShowBtns); }

void EquipSyntheticView::ShowList(bool shown) {
  isShowBtns = shown;
  if (trans_btnRoot) trans_btnRoot->SetActive(shown);
  // A negative vertical scale turns the arrow over while the list is open.
  if (img_arrow) img_arrow->transform().SetLocalScale(engine::Vec3{1.f, shown ? -1.f : 1.f, 1.f});
}

void EquipSyntheticView::btnsortBtnsEvent(int index) {
  // The filter and its mark change at once; the list closes only in the action handed to the press
  // feedback.
  RefreshEquips(kFilters[index]);
  refreshBtnsBG(index);
  engine::ui::Button& button = *btn_sortBtns[static_cast<std::size_t>(index)];
  CollectionLinks::Press(button.transform(), {this, [this] { ShowList(false); }});
}

void EquipSyntheticView::refreshBtnsBG(int index) {
  // Index 0 stands for all slots and has its own sign; any other index shows the icon copied from
  // the first child of its button.
  if (trans_all) trans_all->SetActive(index == 0);
  if (img_selectIcon) {
    img_selectIcon->object().SetActive(index != 0);
    // Reads the button at this index, so the index must lie within the button list.
    const auto& button = btn_sortBtns[static_cast<std::size_t>(index)];
    if (button && button->object().ChildCount() > 0) {
      if (auto* sign = button->object().Child(0).Get<engine::ui::Image>()) img_selectIcon->SetSprite(sign->sprite);
    }
  }
  for (std::size_t i = 0; i < btn_sortBtns.size(); ++i) {
    if (!btn_sortBtns[i]) continue;
    if (auto* picture = btn_sortBtns[i]->object().Get<engine::ui::Image>()) {
      picture->SetSprite(static_cast<int>(i) == index ? kFilterOn : kFilterOff);
    }
  }
  if (img_arrow) img_arrow->transform().SetLocalScale(engine::Vec3{1.f, 1.f, 1.f});
}

void EquipSyntheticView::OnLeave() {
  // The test is needed because refreshBtnsBG reads button 0. Only the marks go back to the first
  // filter here; the items are not filtered again.
  if (!btn_sortBtns.empty()) refreshBtnsBG(0);
  ShowList(false);
}

void EquipSyntheticView::CloseView() {
  object().SetActive(false);
  CollectionLinks::Bars(true, true);
  CollectionLinks::Open("Equip");
}

}  // namespace game
