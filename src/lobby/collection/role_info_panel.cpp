/*
 * Shows one hero's details for an owned hero or a shop offer and carries out levelling and
 * choosing the battle hero. The panel works on its own card, OpenRole, which Fill loads from the
 * pressed card; the overrides read their values from it. A change goes to OpenRole first, then to
 * the other cards that show the same hero, and to the player's totals last, since those are
 * computed from the updated state.
 */
#include "lobby/collection/role_info_panel.h"

#include <fmt/core.h>

#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "foundation/services/guide/guide_manager.h"
#include "foundation/services/guide/guide_mask.h"
#include "foundation/services/interface/ui_const.h"
#include "foundation/state/game_data.h"
#include "foundation/state/player_data.h"
#include "foundation/state/props_data.h"
#include "foundation/tables/Template/static_character_attribute.h"
#include "foundation/tables/Template/static_character_upgrade.h"
#include "foundation/tables/Template/static_upgrade_data.h"
#include "foundation/tables/Template/static_weapon_attribute.h"
#include "foundation/tables/tab_get.h"
#include "lobby/collection/card_face.h"
#include "lobby/collection/collection_links.h"
#include "lobby/collection/collection_reports.h"
#include "lobby/collection/demotion_panel.h"
#include "lobby/collection/role_view.h"
#include "net/account/account_manager.h"
#include "platform/preferences/preferences.h"

namespace game {

REGISTER_BEHAVIOUR(RoleInfoPanel);

namespace {

constexpr const char* kGuide = "guide_character";
/// The device preference that names the battle hero by its row.
constexpr const char* kHeroPreference = "HERO";
constexpr int kOff = 1;
constexpr int kInUse = 2;

void Guide(int step) {
  if (GuideManager::Self) GuideManager::Self->GuideStepAction(kGuide, step);
}

}  // namespace

void RoleInfoPanel::Fill(const RoleItem& roleItem) {
  // The constness is dropped because TakeLevel later writes the new level back to this card.
  pressed = const_cast<RoleItem*>(&roleItem);
  // The values of the press: a grid may refill the pressed card with another hero while the panel is open.
  OpenRole->Init(roleItem.ItemId, roleItem.CharId, roleItem.Level, static_cast<int>(roleItem.QualityType));
  OpenRole->CloseChackInPut();
}

void RoleInfoPanel::OpenPanel(const RoleItem& roleItem) {
  for (const auto& mask : engine::scenes::FindAllBehaviours<GuideMask>(true)) mask->Close();
  Fill(roleItem);
  PopIn({this, [] { Guide(3); }});
  // The first flag is false for the hero already in use; the second is true from level 2 on, as a
  // hero at level 1 has no levels to give back.
  OpenOwned(roleItem.ItemId != PlayerData::NowUseRoleItemId, roleItem.Level > 1);
}

void RoleInfoPanel::OpenPanel(const RoleItem& roleItem, int orderId, engine::Action action) {
  Fill(roleItem);
  OpenShop(orderId, std::move(action));
}

// Reads the panel's own card and not the pressed one, which may show another hero by now. The
// skills go in the order of their colours: green, blue, purple, gold, red.
ItemInfoPanel::Shown RoleInfoPanel::Current() const {
  const RoleItem& card = *OpenRole;
  return {.itemId = card.ItemId,
          .level = card.Level,
          .maxLevel = card.MaxLevel,
          .quality = card.QualityType,
          .skills = {card.GreenSkillId, card.BlueSkillId, card.PurpleSkillId, card.GoldSkillId, card.RedSkillId}};
}

// The row of the given level holds the price of the step: coins first, then the amount of
// material. MaterialHeld and TakeMaterialTotal deal in the same material, the exp bottles.
std::pair<int, int> RoleInfoPanel::StepCost(int level) const {
  const auto& row = Template::static_character_upgrade::Tables[level];
  return {row.Gold, row.Amount};
}

int RoleInfoPanel::MaterialHeld() const { return PlayerData::PropsData ? PlayerData::PropsData->ExpBottle : 0; }

void RoleInfoPanel::TakeMaterialTotal(int total) {
  // The store is changed by a difference, so the new total is converted: 50 held and a total of 30
  // give a change of -20.
  if (PlayerData::PropsData) PlayerData::PropsData->changeExpBottle(total - MaterialHeld());
}

void RoleInfoPanel::WriteStats() {
  const RoleItem& card = *OpenRole;
  const auto& row = Template::static_character_attribute::Tables[card.OrderId];
  const auto& weapon = Template::static_weapon_attribute::Tables[card.WeaponId];
  // Each label is optional, so a layout that lacks some of them still gets the others filled.
  if (text_roleName) text_roleName->SetText(LanguageText(row.Name));
  if (text_atk) text_atk->SetText(fmt::format("+{}", card.Dph));
  if (text_hp) text_hp->SetText(fmt::format("+{}", card.HP));
  if (text_weaponSkillName) text_weaponSkillName->SetText(LanguageText(weapon.Name));
  if (text_weaponSkillInfo) text_weaponSkillInfo->SetText(LanguageText(weapon.Desc));
  if (img_weaponIcon) img_weaponIcon->SetSprite("Icons/" + weapon.WeaponId + "A");
  if (text_quality) {
    // Heroes are filed under EquipType::Weapon, here as well as in the owned entries that OnUse
    // goes through.
    const auto& upgrade = Template::static_upgrade_data::Tables[TabGet::Get_static_upgrade_data_ORDERID(
        static_cast<int>(EquipType::Weapon), static_cast<int>(card.QualityType))];
    text_quality->SetText(LanguageText(upgrade.QualityDesc));
    text_quality->color = UIConst::GetQualityColor(card.QualityType);
  }
}

void RoleInfoPanel::TakeLevel(int level) {
  RoleItem& card = *OpenRole;
  card.UpGradeLevel(level);
  // The pressed card is updated only if it still shows this hero; a grid may have given it to
  // another one, which must keep its own values.
  if (RoleItem* owner = pressed.Get(); owner && owner != &card && owner->ItemId == card.ItemId) {
    owner->Init(card.ItemId, card.CharId, card.Level, static_cast<int>(card.QualityType));
  }
  // A hero that is not in use has no part in the totals, so the work ends here for it.
  if (card.ItemId != PlayerData::NowUseRoleItemId) return;
  // The card of the hero in use is the one the totals are read from.
  if (RoleItem* inUse = PlayerData::NowUseRoleItem.Get(); inUse && inUse != &card) {
    inUse->Init(card.ItemId, card.CharId, card.Level, static_cast<int>(card.QualityType));
  }
  if (auto* heroes = CollectionLinks::Find<RoleView>()) heroes->RefreshRoleInfos();
  PlayerData::UpdataAttributeData();
}

void RoleInfoPanel::ReportCost(int coins, std::optional<int> material) {
  PlayerData::UseGetGameCoin("gt_cost_res", "coin", "10026", "3", std::to_string(coins),
                             std::to_string(PlayerData::Coin));
  // An empty `material` means that only coins were spent. Both balances are read at the moment of
  // this call.
  if (!material) return;
  PlayerData::UseGetProps("item_consume", "1", "5", "10", std::to_string(*material), std::to_string(MaterialHeld()),
                          "40026");
}

void RoleInfoPanel::UpgradeGuideStep() { Guide(4); }

void RoleInfoPanel::OnReset() {
  if (auto* reset = CollectionLinks::Find<DemotionPanel>()) reset->OpenPanel(*OpenRole);
}

void RoleInfoPanel::OnUse() {
  Guide(5);
  const RoleItem& card = *OpenRole;
  // The id is copied because the request outlives this call, and the card may be filled with
  // another hero before it is sent.
  const int itemId = card.ItemId;
  useRequest.Send(net::http::HttpApi::changeCharacter, [itemId](engine::Action done) {
    AccountManager::Instance().ChangeCharacter(itemId, std::move(done));
  });
  // The choice applies at once; the server's answer only gives the button back.
  if (GameData::PlayerData) {
    for (const auto& entry : GameData::PlayerData->backpackItemDatas) {
      // Every hero entry is written, not just the chosen one, so the previous hero loses its mark
      // and exactly the entries with this id are in use.
      if (entry->EquipType == EquipType::Weapon) entry->Status = entry->ItemId == itemId ? kInUse : kOff;
    }
  }
  // The ids have to change before the hero list refreshes and the totals are recomputed, as both
  // depend on which hero is in use.
  PlayerData::NowUseRoleItemId = itemId;
  PlayerData::NowUseRoleCharId = card.CharId;
  platform::preferences::SetInt(kHeroPreference, card.OrderId);
  auto* heroes = CollectionLinks::Find<RoleView>();
  if (heroes) {
    // The list refills its card of the hero in use from the owned entries, which now name this hero.
    heroes->RefreshRoleItems(heroes->sortIndex, nullptr);
    heroes->RefreshShowRole();
    heroes->RefreshRoleInfos();
    heroes->PlayFxs();
  }
  ClosePanel();
  // `card` is still read after the panel has closed, so closing must leave OpenRole and its values
  // intact.
  PlayerData::UpdataAttributeData();
  ReportItemChange(true, card.CharId, ItemChange::Use, card.Level, card.QualityType,
                   PlayerData::NowUseRoleCharId == card.CharId);
}

void RoleInfoPanel::Bought(int gems) {
  const RoleItem& card = *OpenRole;
  PlayerData::UseGetGameCoin("gt_cost_res", "gem", "20038", card.CharId, std::to_string(gems),
                             std::to_string(PlayerData::Gem));
  PlayerData::UseGetProps("item_get", "3", card.CharId, std::to_string(static_cast<int>(card.QualityType)), "1", "1",
                          "40037");
}

void RoleInfoPanel::AfterPurchase() {
  const std::string bought = ProductItemId();
  // A tutorial flag that was never stored counts as unfinished, just like 0. Only product ids
  // starting with C lead to the hero tutorial, and the test for an empty id has to come before its
  // first letter is read.
  const int* done = PlayerData::NoviceGuide.Find(kGuide);
  if (!bought.empty() && bought.front() == 'C' && (!done || *done == 0)) Guide(0);
}

}  // namespace game
