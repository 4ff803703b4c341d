// The cross-references of the game's tables, each a column whose cells must be found in a column of another
// table. They catch a row that names a reward group, text, weapon or monster that does not exist.
#include <fmt/core.h>

#include <algorithm>
#include <set>
#include <utility>

#include "content/stage.h"
#include "content/tables/table_sources.h"
#include "engine/core/strings.h"

namespace content {
namespace {

// How a cell is cut into the pieces that are looked up. A cell that is empty or just "0" after
// trimming gives no piece in any of the three ways.
enum class Cells {
  /// The whole cell; an empty cell or "0" names nothing.
  One,
  /// Numbers parted by '|'.
  BarList,
  /// Every run of digits, as the wave scripts are read.
  DigitRuns,
};

// One rule: each piece of `column`, in every table whose name matches `table`, must be among the
// cells of `targetColumn` in `target`. The views own no text; here they point at string literals.
struct Reference {
  /// '*' stands for any run of characters.
  std::string_view table;
  std::string_view column;
  std::string_view target;
  std::string_view targetColumn;
  Cells cells = Cells::One;
};

constexpr std::string_view kLanguage = "static_language_list";

// The first rule demands that each Weapon of static_character_attribute is an OrderId of
// static_weapon_attribute. A source table or column that is absent gives nothing to check, while
// an absent target makes every piece fail.
const Reference kReferences[] = {
    {"static_character_attribute", "Weapon", "static_weapon_attribute", "OrderId"},
    {"static_character_attribute", "Skill", "static_weapon_attribute", "OrderId"},
    {"static_character_attribute", "GreenSkill", "static_gearskill_data", "OrderId"},
    {"static_character_attribute", "BlueSkill", "static_gearskill_data", "OrderId"},
    {"static_character_attribute", "PurpleSkill", "static_gearskill_data", "OrderId"},
    {"static_character_attribute", "GoldSkill", "static_gearskill_data", "OrderId"},
    {"static_character_attribute", "RedSkill", "static_gearskill_data", "OrderId"},
    {"static_gear_data", "GreenSkill", "static_gearskill_data", "OrderId"},
    {"static_gear_data", "BlueSkill", "static_gearskill_data", "OrderId"},
    {"static_gear_data", "PurpleSkill", "static_gearskill_data", "OrderId"},
    {"static_gear_data", "GoldSkill", "static_gearskill_data", "OrderId"},
    {"static_gear_data", "RedSkill", "static_gearskill_data", "OrderId"},
    {"static_gear_data", "Paper", "static_item_data", "ItemId"},
    {"static_artifact_data", "MissionId", "static_mission_data", "TaskId"},
    {"static_artifact_data", "EffectType", "static_gearskill_data", "OrderId"},
    {"static_dna_data", "CoreBuff", "static_gearskill_data", "OrderId"},
    {"static_weapon_attribute", "Formula", "static_buff_data", "WeaponId"},
    {"static_buff_data", "Formula", "static_weapon_attribute", "WeaponId", Cells::BarList},
    {"static_level_info", "HeroId", "static_character_attribute", "CharacterId"},
    {"static_award_level", "RewardId", "static_reward_data", "RewardId"},
    {"static_fund_level", "Reward1", "static_reward_data", "RewardId"},
    {"static_fund_level", "Reward2", "static_reward_data", "RewardId"},
    {"static_fund_level", "Reward3", "static_reward_data", "RewardId"},
    {"static_checkin_cum", "Reward", "static_reward_data", "RewardId"},
    {"static_checkin_dailyreward", "Reward", "static_reward_data", "RewardId"},
    {"static_checkin_newbie", "Reward", "static_reward_data", "RewardId"},
    {"static_mission_data", "Reward", "static_reward_data", "RewardId"},
    {"static_mission_reward", "Reward", "static_reward_data", "RewardId", Cells::BarList},
    {"static_product_data", "Reward", "static_reward_data", "RewardId"},
    {"static_drawbox_data", "Reward", "static_reward_data", "RewardId"},
    {"static_drawbox_data", "GuaranteesReward", "static_reward_data", "RewardId"},
    {"static_account_level", "Reward", "static_reward_data", "RewardId"},
    {"static_level_data", "RewardBoss1", "static_reward_data", "RewardId"},
    {"static_level_data", "RewardBoss2", "static_reward_data", "RewardId"},
    {"static_level_data", "RewardBoss3", "static_reward_data", "RewardId"},
    {"static_level_data", "RewardComplete", "static_reward_data", "RewardId"},
    {"static_*director*", "PathId", "static_path_data", "OrderId", Cells::DigitRuns},
    {"static_*director*", "MonsterId", "static_monster_attribute", "OrderId", Cells::DigitRuns},
    {"static_*director*", "SpecialMonster", "static_monster_attribute", "OrderId"},
    {"static_*director*", "EliteId", "static_elite_attribute", "OrderId"},
    {"static_boss_line", "BossID1", "static_boss_attribute", "OrderId"},
    {"static_boss_line", "BossID2", "static_boss_attribute", "OrderId"},
    {"static_boss_line", "MonsterId", "static_monster_attribute", "OrderId"},
    {"static_boss_line", "EliteId", "static_elite_attribute", "OrderId"},
    // Texts that the game shows through the language table.
    {"static_weapon_attribute", "Name", kLanguage, "LanguageId"},
    {"static_weapon_attribute", "Desc", kLanguage, "LanguageId"},
    {"static_weapon_attribute", "LvUpDesc", kLanguage, "LanguageId"},
    {"static_buff_data", "Name", kLanguage, "LanguageId"},
    {"static_buff_data", "Desc", kLanguage, "LanguageId"},
    {"static_character_attribute", "Name", kLanguage, "LanguageId"},
    {"static_gearskill_data", "SkillDesc", kLanguage, "LanguageId"},
    {"static_gear_data", "Name", kLanguage, "LanguageId"},
    {"static_gear_data", "Desc", kLanguage, "LanguageId"},
    {"static_upgrade_data", "QualityDesc", kLanguage, "LanguageId"},
    {"static_dna_data", "Name", kLanguage, "LanguageId"},
    {"static_dna_data", "Desc", kLanguage, "LanguageId"},
    {"static_artifact_data", "EffectDESC", kLanguage, "LanguageId"},
    {"static_mission_data", "TaskText", kLanguage, "LanguageId"},
    {"static_item_data", "ItemName", kLanguage, "LanguageId"},
    {"static_item_data", "ItemDesc", kLanguage, "LanguageId"},
    {"static_level_info", "Name", kLanguage, "LanguageId"},
    {"static_level_data", "UnlockDesc", kLanguage, "LanguageId"},
    {"static_system_unlock", "SystemName", kLanguage, "LanguageId"},
    {"static_system_unlock", "UnlockTips", kLanguage, "LanguageId"},
    {"static_activity_config", "ActivityName", kLanguage, "LanguageId"},
    {"static_product_data", "ProductName", kLanguage, "LanguageId"},
    {"static_drawbox_data", "Name", kLanguage, "LanguageId"},
    {"static_drawbox_data", "Desc", kLanguage, "LanguageId"},
    {"static_gold_purchase", "GoldDesc", kLanguage, "LanguageId"},
    {"static_monthcard_data", "PatrolBonusDesc", kLanguage, "LanguageId"},
    {"static_monthcard_data", "PatrolTimesDesc", kLanguage, "LanguageId"},
    {"static_monthcard_data", "EnergyBonusDesc", kLanguage, "LanguageId"},
    {"static_monthcard_data", "AdFreeDesc", kLanguage, "LanguageId"},
    {"static_mail_data", "Title", kLanguage, "LanguageId"},
    {"static_mail_data", "Text", kLanguage, "LanguageId"},
};

/// The reward entries by their kind: an item by its number, an equipment piece or a hero by its text id.
const std::pair<std::string_view, std::pair<std::string_view, std::string_view>> kRewardEntries[] = {
    {"1", {"static_item_data", "ItemId"}},
    {"2", {"static_gear_data", "WeaponId"}},
    {"3", {"static_character_attribute", "CharacterId"}},
};

const std::string& Cell(const TableSource& table, const CsvRecord& row, std::string_view column) {
  return table.Cell(row, column);
}

// Compares the text before the first '*' directly, then tries the rest of the pattern at each
// later position, calling itself for further stars. For "static_*director*" and
// "static_3mins_director", the rest "director*" first fits at position 13.
bool Matches(std::string_view pattern, std::string_view name) {
  const std::size_t star = pattern.find('*');
  if (star == pattern.npos) return pattern == name;
  if (!name.starts_with(pattern.substr(0, star))) return false;
  const std::string_view rest = pattern.substr(star + 1);
  // The end of the name is tried too, so a last '*' can stand for no characters at all: the empty
  // rest equals the empty tail.
  for (std::size_t at = star; at <= name.size(); ++at) {
    if (Matches(rest, name.substr(at))) return true;
  }
  return false;
}

// The "0" test is on the whole cell, so a 0 inside a longer list is still a piece and must be
// found: "0|5" as a BarList gives "0" and "5".
std::vector<std::string> Pieces(std::string_view cell, Cells cells) {
  const std::string_view text = engine::Trim(cell);
  if (text.empty() || text == "0") return {};
  if (cells == Cells::One) return {std::string(text)};
  if (cells == Cells::BarList) return engine::Split(text, '|');
  return DigitRuns(text);
}

// Holds both inputs by reference, so they must outlive it, and caches column values for one run. A
// fault does not stop a check: it goes on with the next piece or row.
class ReferenceChecker {
 public:
  ReferenceChecker(Stage& stage, const TableSources& tables) : stage(stage), tables(tables) {}

  // The checks are independent, so their order decides only the order of the faults.
  // CheckRewardEntries handles links whose target table depends on another cell of the row, which
  // a fixed rule cannot express.
  void CheckAll() {
    for (const Reference& reference : kReferences) Check(reference);
    CheckRewardEntries();
    CheckEvolvedRows();
    CheckLanguageRows();
    CheckShopPrices();
  }

 private:
  /// The cells of a column, trimmed; built once.
  const std::set<std::string, std::less<>>& Values(std::string_view table, std::string_view column) {
    const std::string key = fmt::format("{}.{}", table, column);
    const auto found = values.find(key);
    if (found != values.end()) return found->second;
    // The entry is made before the table is looked up, so an absent table is remembered as an
    // empty set. A std::map does not move its entries, so the returned reference stays valid when
    // later columns are added.
    std::set<std::string, std::less<>>& cells = values[key];
    if (const auto source = tables.find(table); source != tables.end()) {
      for (const CsvRecord& row : source->second.rows) cells.emplace(engine::Trim(Cell(source->second, row, column)));
    }
    return cells;
  }

  // Goes through every loaded table, since one pattern can match several, and reports each piece
  // that Values does not hold. A BarList cell "3|99" with only 3 in the target column gives one
  // fault, for 99.
  void Check(const Reference& reference) {
    for (const auto& [name, table] : tables) {
      if (!Matches(reference.table, name)) continue;
      for (const CsvRecord& row : table.rows) {
        for (const std::string& piece : Pieces(Cell(table, row, reference.column), reference.cells)) {
          // Pieces trims only the whole cell, so each piece is trimmed again to compare with the
          // trimmed target cells.
          if (!Values(reference.target, reference.targetColumn).contains(engine::Trim(piece))) {
            Refuse(
                table, row,
                fmt::format("{} {} is no {} of {}", reference.column, piece, reference.targetColumn, reference.target));
          }
        }
      }
    }
  }

  // ItemType picks the table in which ItemId is looked up: with type 2, the id must be a WeaponId
  // of static_gear_data. Unlike in Check, an empty or "0" id is looked up as well rather than
  // skipped.
  void CheckRewardEntries() {
    const TableSource* rewards = Find("static_reward_data");
    if (!rewards) return;
    for (const CsvRecord& row : rewards->rows) {
      const std::string kind(engine::Trim(Cell(*rewards, row, "ItemType")));
      const auto entry = std::ranges::find(kRewardEntries, kind, [](const auto& pair) { return pair.first; });
      if (entry == std::end(kRewardEntries)) {
        Refuse(*rewards, row, fmt::format("ItemType {} is none of 1 (item), 2 (equipment) or 3 (hero)", kind));
        continue;
      }
      const auto& [target, column] = entry->second;
      const std::string& id = Cell(*rewards, row, "ItemId");
      if (!Values(target, column).contains(engine::Trim(id))) {
        Refuse(*rewards, row, fmt::format("ItemId {} is no {} of {}", id, column, target));
      }
    }
  }

  /// A weapon's evolved row directly follows its first row, which the card and artifact views rely on.
  void CheckEvolvedRows() {
    const TableSource* weapons = Find("static_weapon_attribute");
    if (!weapons) return;
    for (std::size_t i = 0; i < weapons->rows.size(); ++i) {
      const CsvRecord& row = weapons->rows[i];
      if (engine::Trim(Cell(*weapons, row, "Star")) != "6") continue;
      // The first row has no row before it, so `i > 0` must be tested before `rows[i - 1]` is
      // read. Stars 1, 6 with one WeaponId pass; stars 1, 6, 6 fail at the third row, because the
      // row before it has star 6.
      const bool follows = i > 0 && engine::Trim(Cell(*weapons, weapons->rows[i - 1], "Star")) == "1" &&
                           Cell(*weapons, weapons->rows[i - 1], "WeaponId") == Cell(*weapons, row, "WeaponId");
      if (!follows) Refuse(*weapons, row, "an evolved weapon row must directly follow its star 1 row");
    }
  }

  /// A text key is given once and in both languages.
  void CheckLanguageRows() {
    const TableSource* language = Find(kLanguage);
    if (!language) return;
    std::set<std::string, std::less<>> seen;
    for (const CsvRecord& row : language->rows) {
      const std::string& id = Cell(*language, row, "LanguageId");
      // A row without a key is skipped, so several such rows are no duplicates.
      if (id.empty()) continue;
      // `insert` reports false for a key already seen, so the fault lands on the later row; that
      // row's texts are still checked.
      if (!seen.insert(id).second) Refuse(*language, row, fmt::format("the text key {} is given twice", id));
      if (Cell(*language, row, "En").empty() || Cell(*language, row, "Zh").empty()) {
        Refuse(*language, row, fmt::format("the text {} lacks its English or its Chinese", id));
      }
    }
  }

  /// The shop takes gems for a hero or an equipment piece without testing another balance.
  void CheckShopPrices() {
    const TableSource* products = Find("static_product_data");
    const TableSource* rewards = Find("static_reward_data");
    if (!products || !rewards) return;
    for (const CsvRecord& product : products->rows) {
      const std::string& group = Cell(*products, product, "Reward");
      // The first row of the product's reward group decides the kind. If its type is 2 or 3,
      // CostId must be 2; with other types this check accepts any CostId.
      const auto first = std::ranges::find_if(
          rewards->rows, [&](const CsvRecord& reward) { return Cell(*rewards, reward, "RewardId") == group; });
      // A group that is not found is left to Check, whose rule for this Reward column reports it
      // unless the cell is empty or "0".
      if (first == rewards->rows.end()) continue;
      const std::string_view kind = engine::Trim(Cell(*rewards, *first, "ItemType"));
      if ((kind == "2" || kind == "3") && engine::Trim(Cell(*products, product, "CostId")) != "2") {
        Refuse(*products, product, "a hero or an equipment piece must be priced in gems (CostId 2)");
      }
    }
  }

  const TableSource* Find(std::string_view table) const {
    const auto found = tables.find(table);
    return found == tables.end() ? nullptr : &found->second;
  }

  // Builds the "file:line: reason" form of a fault. Stage drops a text it already holds, so a cell
  // that names the same missing id twice gives one fault.
  void Refuse(const TableSource& table, const CsvRecord& row, std::string_view reason) {
    stage.Refuse(fmt::format("{}:{}: {}", table.file, row.line, reason));
  }

  Stage& stage;
  const TableSources& tables;
  // Trimmed cells by "table.column", filled by Values on first use. Nothing refreshes them, so the
  // tables must not change during the run.
  std::map<std::string, std::set<std::string, std::less<>>> values;
};

}  // namespace

int TableSource::ColumnIndex(std::string_view column) const {
  const auto at = std::ranges::find(columns, column);
  return at == columns.end() ? -1 : static_cast<int>(at - columns.begin());
}

const std::string& TableSource::Cell(const CsvRecord& row, std::string_view column) const {
  // The result is a reference, so the empty string for an absent column must outlive the call; a
  // static one does.
  static const std::string kNone;
  const int at = ColumnIndex(column);
  return at < 0 ? kNone : row.cells[static_cast<std::size_t>(at)];
}

// Any character other than 0 to 9 ends a run, signs and points included: "12,-3" gives "12" and
// "3".
std::vector<std::string> DigitRuns(std::string_view text) {
  std::vector<std::string> runs;
  std::string run;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      run += c;
    } else if (!run.empty()) {
      // `exchange` hands over the run and leaves it empty, so several separators in a row add no
      // empty runs.
      runs.push_back(std::exchange(run, {}));
    }
  }
  // A run that reaches the end of the text has no separator to close it.
  if (!run.empty()) runs.push_back(run);
  return runs;
}

void CheckTableReferences(Stage& stage, const TableSources& tables) { ReferenceChecker(stage, tables).CheckAll(); }

}  // namespace content
