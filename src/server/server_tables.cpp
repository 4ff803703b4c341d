/*
 * Decodes the compiled tables into one process-wide ServerTables and hands it out read-only.
 * LoadServerTables must succeed before Tables or Config is used. The set is filled aside and
 * published whole, so a failed load leaves nothing half-filled behind.
 */
#include "server/server_tables.h"

#include <memory>
#include <mutex>

#include "engine/core/resources.h"
#include "engine/core/strings.h"
#include "foundation/tables/static_data_manager.h"

namespace server {
namespace {

// Null until a load has succeeded; both the loader and Tables take that as the sign of whether the
// rules are there.
std::unique_ptr<ServerTables>& Loaded() {
  static std::unique_ptr<ServerTables> tables;
  return tables;
}

template <class Table>
void Decode(Table& table, const char* name) {
  const std::optional<std::string> bytes = engine::resources::TryRead("Tabs", name);
  if (!bytes) engine::Fail("the table {} is missing from the game's content", name);
  using Key = typename Table::KeyType;
  using Row = typename Table::RowType;
  try {
    // The key and row types come from the table itself. A decoding error is raised again with the
    // table's name, so that the line LoadServerTables reports says which file to look at.
    table.Replace(game::StaticDataManager::LoadBytes<Key, Row>(*bytes, name));
  } catch (const std::exception& failure) {
    engine::Fail("the table {} is broken: {}", name, failure.what());
  }
}

}  // namespace

// The table is keyed by text, so the id is looked up as its decimal string. The fallback also
// covers a row whose value does not parse as a whole number.
int ServerTables::Config(int id, int fallback) const {
  const tpl::static_config_value* row = configValue.Find(std::to_string(id));
  return row ? engine::TryParseInt(row->Value).value_or(fallback) : fallback;
}

int Number(std::string_view text) { return engine::TryParseInt(text).value_or(0); }

bool LoadServerTables(std::string& error) {
  static std::mutex mutex;
  // Callers that arrive together wait here, and the later ones find the tables loaded. Tables
  // takes no such lock, so loading has to be finished before requests read them.
  const std::lock_guard lock(mutex);
  if (Loaded()) return true;
  // Mounts the content only when nothing is mounted yet, as may already be the case inside the
  // game's own process.
  if (engine::resources::MountCount() == 0) engine::resources::Mount();
  auto tables = std::make_unique<ServerTables>();
  try {
// The second argument becomes the file name: the first line below turns into
// Decode(tables->accountLevel, "static_account_level").
#define SERVER_TABLE(member, name) Decode(tables->member, #name)
    SERVER_TABLE(accountLevel, static_account_level);
    SERVER_TABLE(activityConfig, static_activity_config);
    SERVER_TABLE(artifactData, static_artifact_data);
    SERVER_TABLE(awardLevel, static_award_level);
    SERVER_TABLE(characterAttribute, static_character_attribute);
    SERVER_TABLE(characterUpgrade, static_character_upgrade);
    SERVER_TABLE(checkinCum, static_checkin_cum);
    SERVER_TABLE(checkinDaily, static_checkin_dailyreward);
    SERVER_TABLE(checkinNewbie, static_checkin_newbie);
    SERVER_TABLE(combineFormula, static_combine_formula);
    SERVER_TABLE(configValue, static_config_value);
    SERVER_TABLE(dnaData, static_dna_data);
    SERVER_TABLE(drawboxData, static_drawbox_data);
    SERVER_TABLE(fundLevel, static_fund_level);
    SERVER_TABLE(gearData, static_gear_data);
    SERVER_TABLE(gearPaper, static_gear_paper);
    SERVER_TABLE(goldPurchase, static_gold_purchase);
    SERVER_TABLE(itemData, static_item_data);
    SERVER_TABLE(levelData, static_level_data);
    SERVER_TABLE(levelInfo, static_level_info);
    SERVER_TABLE(mailData, static_mail_data);
    SERVER_TABLE(missionData, static_mission_data);
    SERVER_TABLE(missionReward, static_mission_reward);
    SERVER_TABLE(monthcardData, static_monthcard_data);
    SERVER_TABLE(productData, static_product_data);
    SERVER_TABLE(rewardData, static_reward_data);
    SERVER_TABLE(systemUnlock, static_system_unlock);
    SERVER_TABLE(upgradeData, static_upgrade_data);
#undef SERVER_TABLE
  } catch (const std::exception& failure) {
    error = fmt::format("the server cannot read its rules: {}; rebuild the game's content", failure.what());
    return false;
  }
  // Reached only when every table decoded. After a failure Loaded stays null, and another call
  // starts over from the first table.
  Loaded() = std::move(tables);
  return true;
}

const ServerTables& Tables() {
  if (!Loaded()) engine::Fail("the server's tables are not loaded");
  return *Loaded();
}

}  // namespace server
