// Reports of every gain and spending of currencies and items, and the description of the hero in use.
#include <fmt/core.h>

#include "foundation/analytics/analysis_manager.h"
#include "foundation/state/game_data.h"
#include "foundation/state/player_data.h"
#include "foundation/tables/Template/static_reason_list.h"
#include "lobby/collection/role_item.h"

namespace game {
namespace {

/// What the battle-end report says of the hero in use, kept apart from its card, which goes with the lobby.
struct RememberedRole {
  std::string charId;
  QualityType quality = QualityType::Common;
  int level = 0;
};
std::optional<RememberedRole> rememberedRole;

std::string Text(int value) { return fmt::format("{}", value); }

/// The item types of the item reports.
constexpr std::string_view kReportedProp = "1";
constexpr std::string_view kReportedEquipment = "2";
constexpr std::string_view kReportedHero = "3";

/// How the reports name a counted prop: its item id and its quality.
struct ReportedProp {
  std::string_view id;
  std::string_view quality;
};
constexpr ReportedProp kReviveCoin{"11", "30"};
constexpr ReportedProp kWhiteChestKey{"12", "30"};
constexpr ReportedProp kBlackChestKey{"13", "40"};

/// The item ids under which the currency reports name coins, gems and energy.
constexpr std::string_view kReportedCoin = "3";
constexpr std::string_view kReportedGem = "2";
constexpr std::string_view kReportedEnergy = "15";

void Send(std::string_view eventName) {
  VoskSingleton<AnalysisManager>::Instance().Analysis(eventName, &PlayerData::useDic);
}

}  // namespace

void PlayerData::UseGetGameCoin(std::string_view eventName, std::string_view useType, std::string_view method,
                                std::string_view item_id, std::string_view res_num, std::string_view res_left) {
  useDic.Clear();
  useDic.Add("level_int", Text(GameData::level_int));
  useDic.Add("res_type", useType);
  useDic.Add("method", method);
  if (!item_id.empty()) useDic.Add("item_id", item_id);
  useDic.Add("res_num", res_num);
  useDic.Add("res_left", res_left);
  Send(eventName);
}

void PlayerData::UseGetProps(std::string_view eventName, std::string_view item_type, std::string_view item_id,
                             std::string_view item_quality, std::string_view num, std::string_view after_num,
                             std::string_view reason) {
  useDic.Clear();
  useDic.Add("level_int", Text(GameData::level_int));
  useDic.Add("item_type", item_type);
  useDic.Add("item_id", item_id);
  useDic.Add("item_quality", item_quality);
  useDic.Add("num", num);
  useDic.Add("after_num", after_num);
  useDic.Add("reason", reason);
  Send(eventName);
}

void PlayerData::AnalysisGet(const account::Reward& reward, int tabId) {
  const auto& row = Template::static_reason_list::Tables[tabId];
  const std::string reason = Text(row.ItemId);
  // The counters are read now, so a caller that applied the reward first reports the new totals.
  if (reward.gold > 0)
    UseGetGameCoin("gt_get_res", "coin", Text(row.GoldId), kReportedCoin, Text(reward.gold), Text(Coin));
  if (reward.diamond > 0) {
    UseGetGameCoin("gt_get_res", "gem", Text(row.DiamondId), kReportedGem, Text(reward.diamond), Text(Gem));
  }
  if (reward.energy > 0) {
    UseGetGameCoin("gt_get_res", "energy", Text(row.EnergyId), kReportedEnergy, Text(reward.energy), Text(Energy));
  }
  if (reward.resurrection > 0) {
    UseGetProps("item_get", kReportedProp, kReviveCoin.id, kReviveCoin.quality, Text(reward.resurrection),
                Text(PropsData->ResurrectionCoin), reason);
  }
  if (reward.whiteSheepKey > 0) {
    UseGetProps("item_get", kReportedProp, kWhiteChestKey.id, kWhiteChestKey.quality, Text(reward.whiteSheepKey),
                Text(PropsData->AriesChestKey), reason);
  }
  if (reward.blackSheepKey > 0) {
    UseGetProps("item_get", kReportedProp, kBlackChestKey.id, kBlackChestKey.quality, Text(reward.blackSheepKey),
                Text(PropsData->BlackChestKey), reason);
  }
  if (reward.backpack) {
    for (const account::Backpack& entry : *reward.backpack) ReportEntry(entry, row.ItemId);
  }
}

void PlayerData::AnalysisGet(const std::vector<account::Backpack>* backpack, int tabId) {
  const auto& row = Template::static_reason_list::Tables[tabId];
  if (!backpack) return;
  for (const account::Backpack& entry : *backpack) ReportEntry(entry, row.ItemId);
}

void PlayerData::ReportEntry(const account::Backpack& entry, int reason) {
  const std::string itemId = entry.itemId.value_or("");
  const std::string quality = Text(entry.quality);
  switch (entry.type) {
    case account::kBackpackHero: UseGetProps("item_get", kReportedHero, itemId, quality, "1", "1", Text(reason)); break;
    case account::kBackpackEquipment:
      UseGetProps("item_get", kReportedEquipment, itemId, quality, "1", "1", Text(reason));
      break;
    case account::kBackpackBlueprint: {
      // A stock entry carries the new total; what was gained is the difference from the counter held.
      const int held = PropsData->GetDrawingsNumber(entry.subtype);
      UseGetProps("item_get", kReportedProp, itemId, quality, Text(account::StockChange(entry, held)),
                  Text(entry.amount), Text(reason));
      break;
    }
    case account::kBackpackExpBottle:
      UseGetProps("item_get", kReportedProp, itemId, quality, Text(account::StockChange(entry, PropsData->ExpBottle)),
                  Text(entry.amount), Text(reason));
      break;
    default: break;
  }
}

void PlayerData::RememberRole(const RoleItem& cell) {
  rememberedRole = RememberedRole{.charId = cell.CharId, .quality = cell.QualityType, .level = cell.Level};
}

std::string PlayerData::NowRoleList() {
  if (NowUseRoleItem) RememberRole(*NowUseRoleItem);
  if (!rememberedRole) return fmt::format("C014_{}_1", QualityTypeName(QualityType::Common));
  return fmt::format("{}_{}_{}", rememberedRole->charId, QualityTypeName(rememberedRole->quality),
                     rememberedRole->level);
}

}  // namespace game
