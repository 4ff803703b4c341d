/*
 * Shows what resetting a hero or a piece gives back, sends the reset and applies the answer. Both
 * kinds are reduced to one `Resetting` record, which the preview, the request and the reply share.
 * A tap on the button goes through the press animation to `OnDown`, then to the server and on to
 * `Answered`. There the order matters: the lists are refreshed, the panel closes, the reward
 * pop-up opens, and only then do the stocks change.
 */
#include "lobby/collection/demotion_panel.h"

#include "engine/scene/behaviour_type.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "foundation/services/sound/sfx.h"
#include "foundation/state/game_data.h"
#include "foundation/state/player_data.h"
#include "foundation/state/props_data.h"
#include "foundation/tables/Template/static_character_upgrade.h"
#include "foundation/tables/Template/static_gear_paper.h"
#include "lobby/collection/collection_links.h"
#include "lobby/collection/collection_reports.h"
#include "lobby/collection/equip_info_panel.h"
#include "lobby/collection/equip_item.h"
#include "lobby/collection/equip_view.h"
#include "lobby/collection/role_info_panel.h"
#include "lobby/collection/role_item.h"
#include "lobby/collection/role_view.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby/shell/reward_on_lobby_panel.h"
#include "lobby/shell/rward_item.h"
#include "net/account/account_manager.h"

namespace game {

REGISTER_BEHAVIOUR(DemotionPanel);

namespace {

// The operation number given to `ItemUpgrade`.
constexpr int kReset = 3;
/// The reason rows of a hero's and a piece's reset refund.
constexpr int kHeroResetReason = 29;
constexpr int kEquipResetReason = 35;
/// Rows of `static_item_data` of the refund icons.
constexpr int kCoinItem = 3;
constexpr int kExpBottleItem = 5;
constexpr int kNecklaceBlueprints = 6;
constexpr const char* kRewardIcon = "UI/RwardItem";
constexpr const char* kHeroCard = "Lobby/RoleCard";
constexpr const char* kEquipCard = "Lobby/EquipCard";

/// The blueprint item of a slot's refund: the slot's own for necklace to shoes, the necklace's for the weapon.
int BlueprintItem(EquipType slot) {
  // An id of 0 means that the slot has no blueprint item of its own.
  const int own = EquipInfoPanel::DrawingsGetItemId(slot);
  return own != 0 ? own : kNecklaceBlueprints;
}

}  // namespace

void DemotionPanel::OnCreate() {
  if (btn_close) btn_close->onClick.Add(this, [this] { ClosePanel(); });
  resetRequest.Bind(btn_down, [this] {
    // The request is held from the tap itself and not from the send, because the press animation
    // runs between the two.
    resetRequest.Hold();
    CollectionLinks::Press(btn_down->transform(), {this, [this] { OnDown(); }});
  });
}

void DemotionPanel::OpenPanel(const RoleItem& roleItem) {
  // A hero has no slot; `Weapon` only fills the field, since the refund of a hero does not look at
  // it.
  Open({.hero = true,
        .itemId = roleItem.ItemId,
        .nameId = roleItem.CharId,
        .level = roleItem.Level,
        .quality = roleItem.QualityType,
        .slot = EquipType::Weapon,
        .inUse = roleItem.ItemId == PlayerData::NowUseRoleItemId});
}

void DemotionPanel::OpenPanel(const EquipItem& equipItem) {
  Open({.hero = false,
        .itemId = equipItem.ItemId,
        .nameId = equipItem.WeaponId,
        .level = equipItem.level,
        .quality = equipItem.QualityType,
        .slot = equipItem.EquipType,
        .inUse = equipItem.IsUse});
}

void DemotionPanel::Open(const Resetting& item) {
  // Old cards and icons go first; otherwise opening for a second item would add its cards to those
  // of the first.
  Clear();
  // Must be set before `AddCard`, which takes the kind, ids and quality from it.
  open = item;
  object().SetActive(true);
  if (object().ChildCount() > 1) LobbyUIController::PopupAni(object().Child(1).transform());
  // The deck gets the card as it is now; the root gets the same item at level 1, followed by the
  // refund icons.
  if (trans_deck) AddCard(*trans_deck, item.level, 1.f);
  if (trans_root) AddCard(*trans_root, 1, kAfterScale);
  expNumber = drawingsNumber = coinNumber = 0;
  // Row n holds the price of going from n to n + 1, so an item of level 4 gets back rows 3, 2 and
  // 1. At level 1 the loop does not run and both icons show 0.
  for (int level = item.level - 1; level >= 1; --level) {
    const auto& cost = item.hero ? Template::static_character_upgrade::Tables[level].Amount
                                 : Template::static_gear_paper::Tables[level].Amount;
    (item.hero ? expNumber : drawingsNumber) += cost;
    coinNumber += item.hero ? Template::static_character_upgrade::Tables[level].Gold
                            : Template::static_gear_paper::Tables[level].Gold;
  }
  // A hero's material is experience bottles, a piece's is the blueprint of its slot; coins are
  // common to both.
  AddIcon(item.hero ? kExpBottleItem : BlueprintItem(item.slot), item.hero ? expNumber : drawingsNumber);
  AddIcon(kCoinItem, coinNumber);
}

void DemotionPanel::AddCard(engine::Object& parent, int level, float scale) {
  engine::Object& card = engine::Instantiate(open.hero ? kHeroCard : kEquipCard, &parent);
  card.SetActive(true);
  card.transform().SetLocalScale({scale, scale, 1.f});
  if (open.hero) {
    auto& hero = card.Require<RoleItem>();
    hero.Init(open.itemId, open.nameId, level, static_cast<int>(open.quality));
    // The preview cards are pictures only, so their taps are switched off.
    hero.setBtnClick(false);
    hero.CloseChackInPut();
  } else {
    auto& piece = card.Require<EquipItem>();
    piece.InitData(open.itemId, open.nameId, open.inUse, level, static_cast<int>(open.quality), false);
    // The preview carries no upgrade mark, whatever the account could afford.
    piece.setImgUpActive(false);
    piece.setBtnClick(false);
    piece.CloseChackInPut();
  }
}

void DemotionPanel::AddIcon(int itemId, int amount) {
  if (!trans_root) return;
  engine::Object& icon = engine::Instantiate(kRewardIcon, trans_root.Get());
  icon.SetActive(true);
  auto& reward = icon.Require<RwardItem>();
  // These are sums computed here from the tables for display; what is really paid comes with the
  // server's answer.
  reward.initData(itemId, amount, false);
  reward.CloseChackInPut();
}

void DemotionPanel::OnDown() {
  CollectionLinks::Busy(true);
  // A copy travels with the request, so the reply reports the item that was sent even if `open`
  // has changed by then.
  const Resetting item = open;
  resetRequest.Send(
      net::http::HttpApi::itemUpgrade,
      [id = item.itemId](engine::Action done) { AccountManager::Instance().ItemUpgrade(id, kReset, std::move(done)); },
      [this, item] { Answered(item); });
}

void DemotionPanel::Answered(const Resetting& item) {
  const auto& kept = AccountManager::Instance().ItemUpgradeData;
  // Without a body this is an empty answer: no backpack entries, and the steps below still run and
  // close the panel.
  const account::ItemUpgradeBody body = kept && kept->body ? *kept->body : account::ItemUpgradeBody{};
  const std::vector<account::Backpack> backpack = body.backpack.value_or(std::vector<account::Backpack>{});
  // The detail panel under this one still shows the level before the reset, so it closes too; one
  // that is already hidden is left alone.
  if (auto* panel = CollectionLinks::Find<EquipInfoPanel>(); panel && panel->object().ActiveSelf()) panel->ClosePanel();
  if (auto* panel = CollectionLinks::Find<RoleInfoPanel>(); panel && panel->object().ActiveSelf()) panel->ClosePanel();
  const int gold = body.gold;
  const std::string coinsLeft = std::to_string(PlayerData::Coin);
  if (item.hero) {
    PlayerData::UseGetGameCoin("gt_get_res", "coin", "10029", "3", std::to_string(gold), coinsLeft);
    PlayerData::AnalysisGet(&backpack, kHeroResetReason);
    ReportItemChange(true, item.nameId, ItemChange::Reset, item.level, item.quality, item.inUse);
    // The lists refill the cards from the owned entries, the hero in use's card included, and recount the totals.
    if (auto* heroes = CollectionLinks::Find<RoleView>()) {
      // Index 0 is passed here, not the list's present `sortIndex`, so the list comes back in that
      // order after a reset.
      heroes->RefreshRoleItems(0, nullptr);
      heroes->RefreshRoleInfos();
    }
  } else {
    PlayerData::UseGetGameCoin("gt_get_res", "coin", "10035", "3", std::to_string(gold), coinsLeft);
    PlayerData::AnalysisGet(&backpack, kEquipResetReason);
    ReportItemChange(false, item.nameId, ItemChange::Reset, item.level, item.quality, item.inUse);
    // The equipment list belongs to the lobby controller; without a lobby there is nothing to
    // refill.
    if (LobbyUIController* lobby = LobbyUIController::Instance.Get(); lobby && lobby->EquipView) {
      lobby->EquipView->RefreshEquipItems(0, nullptr);
    }
  }
  PlayerData::UpdataAttributeData();
  ClosePanel();
  if (auto* rewards = CollectionLinks::Find<RewardOnLobbyPanel>()) {
    // The callback captures nothing of this panel, which is already closed, so it is made without
    // an owner.
    rewards->OpenPanel(backpack, gold, engine::Action::Unowned([] { CollectionLinks::RefreshEquipDot(); }));
  }
  // The pop-up has counted the gains against the stocks held; now the stocks take the server's totals.
  for (const account::Backpack& entry : backpack) {
    // Entries that are not stocks, and all of them when no stock data exists, are passed over.
    if (!account::IsStock(entry) || !PlayerData::PropsData) continue;
    if (entry.type == account::kBackpackBlueprint) {
      // The change is measured against the number held at this moment, so a second entry of the
      // same subtype builds on the first one's result.
      PlayerData::PropsData->changeDrawings(
          entry.subtype, account::StockChange(entry, PlayerData::PropsData->GetDrawingsNumber(entry.subtype)));
    } else {
      PlayerData::PropsData->changeExpBottle(account::StockChange(entry, PlayerData::PropsData->ExpBottle));
    }
  }
  // Last, so that the bar is written after the stocks have changed.
  CollectionLinks::RefreshTopBar();
}

void DemotionPanel::Clear() {
  for (engine::Object* holder : {trans_root.Get(), trans_deck.Get()}) {
    if (!holder) continue;
    // From the last child to the first, so that the indexes still to come stay valid even if a
    // destroyed child leaves its parent at once.
    for (int i = holder->ChildCount() - 1; i >= 0; --i) holder->Child(i).Destroy();
  }
}

void DemotionPanel::ClosePanel() {
  CollectionLinks::PlaySound(Sfx::kButtonBack);
  object().SetActive(false);
  // Emptied on closing as well, so that no cards stay alive under the hidden panel.
  Clear();
  // The hero totals are rewritten only when a hero is in use.
  if (auto* heroes = CollectionLinks::Find<RoleView>(); heroes && PlayerData::NowUseRoleItem)
    heroes->RefreshRoleInfos();
  PlayerData::UpdataAttributeData();
}

}  // namespace game
