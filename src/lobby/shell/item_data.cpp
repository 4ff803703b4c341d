/*
 * Builds a chapter from its level row, the player's progress and the login's level records. The
 * account records are the source for the chests: a claim is written into their text first and then
 * read back into `box`, so the two agree. Without records, the chests and best time keep their
 * present values.
 */
#include "lobby/shell/item_data.h"

#include <vector>

#include "foundation/services/interface/test_data_manager.h"
#include "foundation/services/interface/ui_const.h"
#include "foundation/services/language/multilingual_manager.h"
#include "foundation/state/player_data.h"
#include "foundation/tables/Template/static_level_info.h"
#include "foundation/tables/tab_get.h"
#include "net/account/account_manager.h"

namespace game {
namespace {

/// The account's level records; empty before a login.
std::vector<account::LevelData>* LevelRecords() {
  auto& login = AccountManager::Instance().LoginData;
  if (!login || !login->body || !login->body->gameData || !login->body->gameData->levelData) return nullptr;
  return &*login->body->gameData->levelData;
}

/// The chests' states sit at these characters of a record's text, "[0,1,2]".
constexpr int kBoxCharacters[] = {1, 3, 5};

}  // namespace

ItemData::ItemData(int levelId) : LevelId(levelId) {
  RefreshLanguageInfo();
  RefreshData();
  // With `LockLevelCount` at 3, chapters 1 to 3 give true and chapter 4 gives false.
  IsLock = PlayerData::LockLevelCount >= LevelId;
}

void ItemData::RefreshLanguageInfo() {
  const auto& rows = Template::static_level_info::Tables;
  // A chapter without a level row keeps the name it has.
  if (!rows.ContainsKey(LevelId)) return;
  LevelName = MultilingualManager::GetValue(TabGet::Get_static_language_list_ORDERID(rows[LevelId].Name)).value_or("");
}

void ItemData::RefreshData() {
  if (TestDataManager::TestOpen()) return;
  const std::vector<account::LevelData>* records = LevelRecords();
  if (!records) return;
  // A later record of the same chapter overwrites an earlier one.
  for (const account::LevelData& record : *records) {
    if (record.level != LevelId) continue;
    const std::string text = record.box.value_or("");
    for (int n = 0; n < 3; ++n) {
      const auto at = static_cast<std::size_t>(kBoxCharacters[n]);
      // The text "[2,1,0]" gives "2", "1" and "0"; a missing or short text reads as "0" for the
      // characters it lacks.
      box[n] = at < text.size() ? std::string(1, text[at]) : "0";
    }
    Record = record.survivalTime;
  }
}

void ItemData::MarkClaimed(int box) {
  // `box` must be 1 to 3, as it indexes the table directly: chest 2 is character 3, turning
  // "[1,1,0]" into "[1,2,0]".
  RefreshAccountBoxData(kBoxCharacters[box - 1], "2");
  RefreshData();
}

void ItemData::RefreshAccountBoxData(int position, const std::string& text) const {
  std::vector<account::LevelData>* records = LevelRecords();
  if (!records) return;
  for (account::LevelData& record : *records) {
    // Each matching record is changed, so the read that lets the last one win sees the claim.
    if (record.level == LevelId) record.box = UIConst::ReplaceString(record.box.value_or(""), position, text);
  }
}

}  // namespace game
