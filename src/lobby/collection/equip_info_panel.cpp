/*
 * Shows one equipment piece in detail and moves it into or out of its slot. Both OpenPanel
 * overloads go through Fill, which copies the pressed card's values into the panel's own card,
 * OpenEquip; the overrides called by the base panel then read that card, so Fill has to come
 * first. A confirmed level runs through TakeLevel, which carries it on to the pressed card, the
 * slots and the attribute totals. OnUse chooses between PutOn, TakeOff and Replace. The last two
 * finish only when a flying copy lands, so their callbacks hold copied values and checked
 * references instead of reading the panel again.
 */
#include "lobby/collection/equip_info_panel.h"

#include <fmt/core.h>

#include "engine/scene/behaviour_type.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "foundation/services/guide/guide_manager.h"
#include "foundation/services/interface/ui_const.h"
#include "foundation/services/language/multilingual_manager.h"
#include "foundation/state/game_data.h"
#include "foundation/state/player_data.h"
#include "foundation/state/props_data.h"
#include "foundation/tables/Template/static_gear_data.h"
#include "foundation/tables/Template/static_gear_paper.h"
#include "foundation/tables/Template/static_upgrade_data.h"
#include "foundation/tables/tab_get.h"
#include "lobby/collection/card_face.h"
#include "lobby/collection/collection_links.h"
#include "lobby/collection/collection_reports.h"
#include "lobby/collection/demotion_panel.h"
#include "lobby/collection/equip_view.h"
#include "lobby/collection/service_deck.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby/shell/un_lock_tip_panel.h"
#include "net/account/account_manager.h"

namespace game {

REGISTER_BEHAVIOUR(EquipInfoPanel);

namespace {

using Template::static_gear_data;

/// Language rows of the use button: worn, or not.
constexpr int kTakeOffLabel = 819;
constexpr int kUseLabel = 744;
// These are the status values sent with UpdateGearStatus and kept in the owned entry;
// EquipItem::UpdateContent reads 2 as worn.
constexpr int kOff = 1;
constexpr int kWorn = 2;
constexpr const char* kGuide = "guide_equipment";
constexpr const char* kHeroGuide = "guide_character";
/// The unlock notice of the Equip tab after the first equipment bought: its icon, row and button.
constexpr int kEquipNoticeIcon = 9;
constexpr int kEquipNoticeRow = 9;
constexpr const char* kEquipTabButton = "DownBtns/Row/Equip/btn";
constexpr float kFlyScale = 0.8f;
// Shorter than the 0.5 s flight, so the copy is fully transparent for the last 0.1 s before it is
// destroyed.
constexpr float kFadeSeconds = 0.4f;

const static_gear_data& GearRow(const std::string& gearId) {
  return static_gear_data::Tables[TabGet::Get_static_gear_data_ORDERID(gearId)];
}

// A guide with no entry counts as not done, as does one whose stored value is anything but 1.
bool GuideDone(const char* guide) {
  const int* done = PlayerData::NoviceGuide.Find(guide);
  return done && *done == 1;
}

void Guide(const char* guide, int step) {
  if (GuideManager::Self) GuideManager::Self->GuideStepAction(guide, step);
}

// Changes the local owned entry alone; callers tell the server separately through
// UpdateGearStatus. An item that is not owned is skipped.
void SetStatus(int itemId, int status) {
  if (GameData::PlayerData) {
    if (const auto entry = GameData::PlayerData->GetBackpackItem(itemId)) entry->Status = status;
  }
}

// Null when there is no player data or the item is not owned.
std::shared_ptr<BackpackItemData> EntryOf(int itemId) {
  return GameData::PlayerData ? GameData::PlayerData->GetBackpackItem(itemId) : nullptr;
}

}  // namespace

int EquipInfoPanel::DrawingsGetItemId(game::EquipType type) {
  // The blueprint items follow the slots in the same order, necklace first.
  constexpr int kBlueprintsAfterSlot = 4;
  // The necklace, slot 2, gives 2 + 4 = 6 and the shoes, slot 6, give 10; a slot outside that
  // range has no blueprint item and gives 0.
  const int slot = static_cast<int>(type);
  return slot >= static_cast<int>(EquipType::Necklace) && slot <= static_cast<int>(EquipType::Shoes)
             ? slot + kBlueprintsAfterSlot
             : 0;
}

void EquipInfoPanel::Fill(const EquipItem& equipItem) {
  // The const is cast away because TakeLevel later refills this card through the reference.
  pressed = const_cast<EquipItem*>(&equipItem);
  // The values of the press: a grid may refill the pressed card with another piece while the panel is open.
  OpenEquip->InitData(equipItem.ItemId, equipItem.WeaponId, equipItem.IsUse, equipItem.level,
                      static_cast<int>(equipItem.QualityType), false);
  // OpenEquip is filled with InGameScene false, so its Update would otherwise show the upgrade
  // arrow on a worn piece that can be upgraded.
  OpenEquip->setImgUpActive(false);
  // InitData has just wired the card's tap to open a panel; with its graphics no longer raycast
  // targets, the tap does not reach it.
  OpenEquip->CloseChackInPut();
}

void EquipInfoPanel::OpenPanel(const EquipItem& equipItem) {
  // Cleared for each owned opening, so that ClosePanel refreshes the dot unless TakeOff or Replace
  // sets it again.
  isReplace = 0;
  Fill(equipItem);
  PopIn({this, [] { Guide(kGuide, 2); }});
  OpenOwned(true, equipItem.level > 1);
  if (btn_use && btn_use->object().ChildCount() > 0) {
    if (auto* label = btn_use->object().Child(0).Get<engine::ui::Text>()) {
      label->SetText(MultilingualManager::GetValue(OpenEquip->IsUse ? kTakeOffLabel : kUseLabel).value_or(""));
    }
  }
}

void EquipInfoPanel::OpenPanel(const EquipItem& equipItem, int orderId, engine::Action action) {
  Fill(equipItem);
  // The action is moved on, so it must not be used here after this call.
  OpenShop(orderId, std::move(action));
}

ItemInfoPanel::Shown EquipInfoPanel::Current() const {
  const EquipItem& card = *OpenEquip;
  const static_gear_data& row = GearRow(card.WeaponId);
  return {.itemId = card.ItemId,
          .level = card.level,
          .maxLevel = card.Maxlevel,
          .quality = card.QualityType,
          .skills = {row.GreenSkill, row.BlueSkill, row.PurpleSkill, row.GoldSkill, row.RedSkill}};
}

std::pair<int, int> EquipInfoPanel::StepCost(int level) const {
  // The row of the present level prices the step to the next one, the same row that
  // EquipItem::ComputeCanUp checks.
  const auto& row = Template::static_gear_paper::Tables[level];
  return {row.Gold, row.Amount};
}

int EquipInfoPanel::MaterialHeld() const {
  return PlayerData::PropsData ? PlayerData::PropsData->GetDrawingsNumber(static_cast<int>(OpenEquip->EquipType)) : 0;
}

void EquipInfoPanel::TakeMaterialTotal(int total) {
  if (PlayerData::PropsData) {
    // changeDrawings is given a difference, not a total: with 20 held and a new total of 12 it
    // gets -8.
    PlayerData::PropsData->changeDrawings(static_cast<int>(OpenEquip->EquipType), total - MaterialHeld());
  }
}

void EquipInfoPanel::WriteStats() {
  const EquipItem& card = *OpenEquip;
  const static_gear_data& row = GearRow(card.WeaponId);
  if (text_equipName) text_equipName->SetText(LanguageText(row.Name));
  if (text_equipDes) text_equipDes->SetText(LanguageText(row.Desc));
  if (img1) img1->SetActive(card.ValueType == EquipItem::kHealth);
  if (img2) img2->SetActive(card.ValueType == EquipItem::kAttack);
  if (text_Value) text_Value->SetText(fmt::format("+{}", card.Value));
  if (text_qualityDes) {
    // The quality text belongs to a slot and quality pair, not to the single piece, so it comes
    // from the upgrade table instead of the gear row.
    const auto& upgrade = Template::static_upgrade_data::Tables[TabGet::Get_static_upgrade_data_ORDERID(
        static_cast<int>(card.EquipType), static_cast<int>(card.QualityType))];
    text_qualityDes->SetText(LanguageText(upgrade.QualityDesc));
    text_qualityDes->color = UIConst::GetQualityColor(card.QualityType);
  }
  if (img_drawingIcon) img_drawingIcon->SetSprite(UIConst::GetDrawingsSprite(card.EquipType));
}

void EquipInfoPanel::TakeLevel(int level) {
  EquipItem& card = *OpenEquip;
  // Goes first because it writes the new level into the owned entry and recomputes the bonus; the
  // steps below pass on or build on these values.
  card.Upgrade(level);
  // The grid or slot card that was pressed shows the new level while it still shows this piece.
  if (EquipItem* owner = pressed.Get(); owner && owner != &card && owner->ItemId == card.ItemId) {
    // Refilled with InitData, since a second Upgrade would report the same upgrade twice. The
    // owner keeps its own IsUse and InGameScene.
    owner->InitData(card.ItemId, card.WeaponId, owner->IsUse, level, static_cast<int>(card.QualityType),
                    owner->InGameScene);
  }
  RefreshDeckEuipData(card.ItemId, card);
  // An unworn piece adds nothing to the totals, so they are recomputed for a worn one only.
  if (card.IsUse) PlayerData::UpdataAttributeData();
  CollectionLinks::RefreshEquipDot();
}

void EquipInfoPanel::RefreshDeckEuipData(int itemId, const EquipItem& data) {
  const LobbyUIController* lobby = LobbyUIController::Instance.Get();
  if (!lobby || !lobby->EquipView) return;
  for (const auto& slot : lobby->EquipView->ServiceDecks) {
    if (!slot || !slot->ObjEquip || slot->ObjEquip->ItemId != itemId) continue;
    // The slot card keeps its own IsUse; gear id, level and quality come from the given data.
    slot->ObjEquip->InitData(itemId, data.WeaponId, slot->ObjEquip->IsUse, data.level,
                             static_cast<int>(data.QualityType), false);
  }
}

void EquipInfoPanel::ReportCost(int coins, std::optional<int> material) {
  // The balances are read at the time of the call, so the report carries what is held then, not
  // what was held before the cost.
  PlayerData::UseGetGameCoin("gt_cost_res", "coin", "10032", "3", std::to_string(coins),
                             std::to_string(PlayerData::Coin));
  if (!material) return;
  const std::string drawings = std::to_string(DrawingsGetItemId(OpenEquip->EquipType));
  PlayerData::UseGetProps("item_consume", "1", drawings, "10", std::to_string(*material),
                          std::to_string(MaterialHeld()), "40032");
}

void EquipInfoPanel::UpgradeGuideStep() { Guide(kGuide, 3); }

void EquipInfoPanel::OnReset() {
  if (auto* reset = CollectionLinks::Find<DemotionPanel>()) reset->OpenPanel(*OpenEquip);
}

void EquipInfoPanel::OnUse() {
  LobbyUIController* lobby = LobbyUIController::Instance.Get();
  EquipView* view = lobby ? lobby->EquipView.Get() : nullptr;
  ServiceDeck* slot = view ? view->SlotOf(OpenEquip->EquipType) : nullptr;
  if (!slot) {
    // ClosePanel is not reached on this path, so the pending request has to be ended here.
    useRequest.End();
    return;
  }
  EquipItem& card = *OpenEquip;
  if (card.IsUse) {
    TakeOff(*view, *slot);
  } else {
    // Set before the branches so that the report below carries the new state; TakeOff sets it to
    // false in the same way.
    card.IsUse = true;
    if (!slot->BindEquip) {
      PutOn(*view, *slot);
    } else {
      Replace(*view, *slot);
    }
  }
  ReportItemChange(false, card.WeaponId, ItemChange::Use, card.level, card.QualityType, card.IsUse);
  view->CanEquip();
  ClosePanel();
}

void EquipInfoPanel::PutOn(EquipView& view, ServiceDeck& slot) {
  EquipItem& card = *OpenEquip;
  // Runs only for an empty slot. Local status, slot, grid and totals change at once, outside the
  // callback given to the server call.
  CollectionLinks::PlaySound(CollectionSfx::kPutOn);
  AccountManager::Instance().UpdateGearStatus(
      card.ItemId, kWorn, {this, [] {
                             // When this holds, the equipment guide is completed and the hero
                             // guide starts at step 0; otherwise the equipment guide goes on to
                             // step 4.
                             const bool heroGuideNext = PlayerData::LockLevelCount == 2 && !GuideDone(kHeroGuide) &&
                                                        CollectionLinks::GuideDraw() == 2;
                             if (!heroGuideNext) return Guide(kGuide, 4);
                             if (GuideManager::Self) {
                               GuideManager::Self->CompleteGuide(kGuide, {});
                               GuideManager::Self->GuideStepAction(kHeroGuide, 0);
                             }
                           }});
  SetStatus(card.ItemId, kWorn);
  slot.Bind(card.ItemId, card.WeaponId, card.level, static_cast<int>(card.QualityType));
  slot.ShownLine();
  // No piece came off, so there is no entry to pass; TakeOff and Replace pass the one that did.
  view.RefreshEquipItems(view.sortIndex, nullptr);
  PlayerData::UpdataAttributeData();
}

void EquipInfoPanel::TakeOff(EquipView& view, ServiceDeck& slot) {
  EquipItem& card = *OpenEquip;
  isReplace = 1;
  AccountManager::Instance().UpdateGearStatus(card.ItemId, kOff, {});
  CollectionLinks::PlaySound(CollectionSfx::kTakeOff);
  card.IsUse = false;
  SetStatus(card.ItemId, kOff);
  // Copied because the panel may show another piece by the time the flight ends.
  const int itemId = card.ItemId;
  engine::Ref<ServiceDeck> landing = &slot;
  engine::Ref<EquipView> grid = &view;
  // The slot stays bound until the landing, since FlyOut fills the copy from BindEquip. The
  // callback checks both references because slot or view may be gone by then.
  FlyOut(view, slot, [landing, grid, itemId] {
    if (!landing || !grid) return;
    landing->BindEquip = nullptr;
    if (landing->ObjEquip) landing->ObjEquip->object().SetActive(false);
    PlayerData::UpdataAttributeData();
    grid->RefreshEquipItems(grid->sortIndex, EntryOf(itemId));
    CollectionLinks::RefreshEquipDot();
  });
}

void EquipInfoPanel::Replace(EquipView& view, ServiceDeck& slot) {
  const EquipItem& card = *OpenEquip;
  isReplace = 1;
  // OnUse calls this only when the slot is bound, so the dereference relies on that check.
  EquipItem& worn = *slot.BindEquip;
  const int wornId = worn.ItemId;
  CollectionLinks::PlaySound(CollectionSfx::kTakeOff);
  AccountManager::Instance().UpdateGearStatus(wornId, kOff, {});
  SetStatus(wornId, kOff);
  // What goes on is the piece as the panel shows it now; the panel may show another before the copy lands.
  const int itemId = card.ItemId;
  const std::string gearId = card.WeaponId;
  const int level = card.level;
  const int quality = static_cast<int>(card.QualityType);
  // Has to run before BindEquip is cleared below, or FlyOut would find nothing to copy and show no
  // flight. It needs no landing action, because the timer below does that work.
  FlyOut(view, slot, {});
  if (slot.ObjEquip) slot.ObjEquip->object().SetActive(false);
  worn.IsUse = false;
  slot.BindEquip = nullptr;
  engine::Ref<ServiceDeck> landing = &slot;
  engine::Ref<EquipView> grid = &view;
  // The delay equals the flight time, so the new piece appears in the slot just as the old one
  // reaches the grid. The worn piece's entry is looked up only then.
  CallAfter("PutOnReplacement", kFlySeconds, [landing, grid, itemId, gearId, level, quality, wornId] {
    if (!landing || !grid) return;
    CollectionLinks::PlaySound(CollectionSfx::kPutOn);
    AccountManager::Instance().UpdateGearStatus(itemId, kWorn, {});
    SetStatus(itemId, kWorn);
    landing->Bind(itemId, gearId, level, quality);
    landing->ShownLine();
    grid->RefreshEquipItems(grid->sortIndex, EntryOf(wornId));
    PlayerData::UpdataAttributeData();
    CollectionLinks::RefreshEquipDot();
  });
}

void EquipInfoPanel::FlyOut(EquipView& view, ServiceDeck& slot, std::function<void()> landed) {
  // With nothing to fly, the landing action still runs, at once, so the caller's slot and grid
  // changes are not lost.
  if (!slot.ObjEquip || !slot.BindEquip) {
    if (landed) landed();
    return;
  }
  engine::Object& copy = engine::Instantiate(slot.ObjEquip->object(), &slot.object());
  auto& card = copy.Require<EquipItem>();
  const EquipItem& bound = *slot.BindEquip;
  card.InitData(bound.ItemId, bound.WeaponId, bound.IsUse, bound.level, static_cast<int>(bound.QualityType), false);
  copy.transform().SetLocalPosition({0.f, 0.f, 0.f});
  copy.SetActive(true);
  // The start position counts from the slot, while MoveLocal below takes endPos in the view's
  // space, so the change of parent has to sit between the two.
  copy.SetParent(&view.object(), true);
  auto* group = copy.Get<engine::ui::CanvasGroup>();
  // The group fades the whole card through one alpha value; a card without one gets it here.
  if (!group) group = &copy.Add<engine::ui::CanvasGroup>();
  engine::tween::Scale(copy.transform(), kFlyScale, kFlySeconds);
  engine::tween::To(group, &engine::ui::CanvasGroup::alpha, 0.f, kFadeSeconds);
  engine::Ref<engine::Object> flying = &copy;
  // The landing action runs even if the copy has already been destroyed; only the Destroy call
  // depends on it.
  engine::tween::MoveLocal(copy.transform(), engine::XY(view.endPos), kFlySeconds)
      .OnComplete(this, [flying, landed = std::move(landed)] {
        if (flying) flying->Destroy();
        if (landed) landed();
      });
}

void EquipInfoPanel::Bought(int gems) {
  const EquipItem& card = *OpenEquip;
  PlayerData::UseGetGameCoin("gt_cost_res", "gem", "20038", card.WeaponId, std::to_string(gems),
                             std::to_string(PlayerData::Gem));
  PlayerData::UseGetProps("item_get", "2", card.WeaponId, std::to_string(static_cast<int>(card.QualityType)), "1", "1",
                          "40037");
}

void EquipInfoPanel::AfterPurchase() {
  const std::string bought = ProductItemId();
  // Gear ids begin with G, such as G201. The empty test comes first because front() on an empty
  // string is undefined.
  if (bought.empty() || bought.front() != 'G' || GuideDone(kGuide)) return;
  if (auto* notice = CollectionLinks::Find<UnLockTipPanel>()) {
    notice->SpecialOpenPanel(kEquipNoticeIcon, kEquipNoticeRow, kEquipTabButton, false);
  }
}

void EquipInfoPanel::ClosePanel() {
  // After TakeOff or Replace the dot is refreshed by the landing callback instead, once the slot
  // has its final content.
  if (isReplace == 0) CollectionLinks::RefreshEquipDot();
  ItemInfoPanel::ClosePanel();
  if (useRequest.Pending()) useRequest.End();
}

}  // namespace game
