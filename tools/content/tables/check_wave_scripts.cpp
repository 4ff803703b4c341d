// The wave scripts must be playable to their end: the director reads them row by row and never checks them, so a
// script that cannot be finished shows only in a battle that hangs. Each rule below names what would go wrong.
#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "content/stage.h"
#include "content/tables/table_sources.h"
#include "engine/core/strings.h"

namespace content {
namespace {

/// The interface clock stops at this second; a row that starts later never ends.
constexpr int kClockSeconds = 600;
/// The director grows the spawn ring at six big waves at most.
constexpr int kMostBigWaves = 6;
/// On an open map the third big wave's ring lies past the distance at which monsters are removed.
constexpr int kMostOpenMapBigWaves = 2;
/// A big wave waits 2 s for its warning and 1.5 s for the camera before its first batch.
constexpr float kBigWaveLead = 3.5f;
/// The formations of special types 1 and 4 are placed around the origin, where the hero stands only early on.
constexpr int kLatestFormationSecond = 60;
/// The reward wheel has three prize slots.
constexpr int kMostWheelPrizes = 3;
constexpr int kStoryBosses = 3;

constexpr int kBigWave = -1;

struct Row {
  const CsvRecord* record = nullptr;
  int keepTime = 0;
  int eventWave = 0;
};

class WaveScriptChecker {
 public:
  WaveScriptChecker(Stage& stage, const TableSources& tables) : stage(stage), tables(tables) {}

  void CheckAll() {
    for (const auto& [name, table] : tables) {
      if (name.starts_with("static_level_director")) Check(table, /*story=*/true);
      if (name.starts_with("static_3mins_director")) Check(table, /*story=*/false);
    }
    CheckBossLine();
  }

 private:
  void Check(const TableSource& table, bool story) {
    if (table.rows.size() < 2) {
      return stage.Refuse(
          fmt::format("{}:1: a wave script needs rows 1 and 2: they hold the map layout and map id", table.file));
    }
    CheckMap(table);
    const std::optional<std::vector<Row>> rows = ReadRows(table);
    if (!rows) return;
    CheckRows(table, *rows);
    CheckEnd(table, *rows, story);
  }

  void CheckMap(const TableSource& table) {
    const std::string layout(engine::Trim(Cell(table, table.rows[0], "MapKind")));
    if (layout != "1" && layout != "2") {
      Refuse(table, table.rows[0],
             fmt::format("MapKind of row 1 is the map layout, 1 (open) or 2 (corridor), not \"{}\"", layout));
    }
    if (!engine::TryParseInt(engine::Trim(Cell(table, table.rows[1], "MapKind")))) {
      Refuse(table, table.rows[1], "MapKind of row 2 is the map id and must be a number");
    }
  }

  std::optional<std::vector<Row>> ReadRows(const TableSource& table) {
    std::vector<Row> rows;
    bool clean = true;
    for (const CsvRecord& record : table.rows) {
      const auto keepTime = engine::TryParseInt(engine::Trim(Cell(table, record, "TimeGive")));
      const auto eventWave = engine::TryParseInt(engine::Trim(Cell(table, record, "EventWave")));
      if (!keepTime || *keepTime < 0) {
        Refuse(table, record, "TimeGive must be a whole number of seconds, 0 or more");
        clean = false;
      }
      if (!engine::TryParseFloat(engine::Trim(Cell(table, record, "MonsterStrength")))) {
        Refuse(table, record, "MonsterStrength must be a number");
        clean = false;
      }
      rows.push_back({.record = &record, .keepTime = keepTime.value_or(0), .eventWave = eventWave.value_or(0)});
    }
    if (!clean) return std::nullopt;
    return rows;
  }

  void CheckRows(const TableSource& table, const std::vector<Row>& rows) {
    const bool openMap = engine::Trim(Cell(table, table.rows[0], "MapKind")) == "1";
    int startSecond = 0;
    int bigWaves = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const Row& row = rows[i];
      const CsvRecord& record = *row.record;
      if (row.eventWave > 0) {
        // Live play stops the clock during a boss, but a resumed battle and the progress bar count the row.
        if (row.keepTime != 0) Refuse(table, record, "a boss row's TimeGive must be 0");
      } else {
        if (Empty(table, record, "PathId") || Empty(table, record, "MonsterId")) {
          Refuse(table, record, "a row that is no boss row needs a PathId and a MonsterId");
        }
        if (row.keepTime == 0) Refuse(table, record, "a row that is no boss row needs a TimeGive above 0");
      }
      if (row.eventWave == kBigWave) {
        ++bigWaves;
        // The first row has no previous row to time the wave's lead.
        if (i == 0) Refuse(table, record, "the first row cannot be a big wave");
        // Until the wave's first batch the clock still times the last row that sent batches (a boss row sends
        // none), whose end came up to one of its batches late: a row too short for that ends the wave unbegun.
        if (const Row* timing = LastBatchRowBefore(rows, i);
            timing &&
            static_cast<float>(timing->keepTime) < kBigWaveLead + LongestBatchPeriod(table, *timing->record) + 1.f) {
          Refuse(table, *timing->record,
                 fmt::format("the row before a big wave must outlast the wave's {} s lead and one of its own batches",
                             kBigWaveLead));
        }
        if (static_cast<float>(row.keepTime) < kBigWaveLead + LongestBatchPeriod(table, record) + 1.f) {
          Refuse(table, record,
                 fmt::format("a big wave's TimeGive must outlast its {} s lead and one batch", kBigWaveLead));
        }
      }
      const std::string specialType(engine::Trim(Cell(table, record, "SpecialType")));
      const bool hasSpecials = !Empty(table, record, "SpecialMonster");
      if (hasSpecials && (specialType == "1" || specialType == "4") && startSecond >= kLatestFormationSecond) {
        Refuse(table, record,
               fmt::format("specials of type {} stand around the map's middle: start them before second {}",
                           specialType, kLatestFormationSecond));
      }
      const auto prizes = engine::TryParseInt(engine::Trim(Cell(table, record, "RogueSpin")));
      if (prizes && (*prizes < 0 || *prizes > kMostWheelPrizes)) {
        Refuse(table, record, fmt::format("RogueSpin gives 0 to {} prizes", kMostWheelPrizes));
      }
      if (i + 1 < rows.size()) startSecond += row.keepTime;
    }
    if (startSecond > kClockSeconds) {
      Refuse(table, *rows.back().record,
             fmt::format("the rows before the last last {} s, past the clock's {} s: the last row would never come",
                         startSecond, kClockSeconds));
    }
    if (bigWaves > kMostBigWaves) {
      Refuse(table, *rows.back().record,
             fmt::format("{} big waves; the director knows {} at most", bigWaves, kMostBigWaves));
    } else if (openMap && bigWaves > kMostOpenMapBigWaves) {
      Refuse(table, *rows.back().record,
             fmt::format("{} big waves on an open map; from the third on they would spawn beyond the removal distance",
                         bigWaves));
    }
  }

  void CheckEnd(const TableSource& table, const std::vector<Row>& rows, bool story) {
    const auto bosses = std::ranges::count_if(rows, [](const Row& row) { return row.eventWave > 0; });
    const Row& last = rows.back();
    if (story) {
      if (bosses != kStoryBosses) {
        Refuse(table, *last.record,
               fmt::format("a story level has {} boss rows, not {}: the third boss wins it", kStoryBosses, bosses));
      }
      if (last.eventWave <= 0) Refuse(table, *last.record, "a story level's last row must be its third boss");
    } else if (last.eventWave > 0) {
      Refuse(table, *last.record, "a gold level is won when its last row's time is up, so that row cannot be a boss");
    }
  }

  /// Rounds of a boss rush: three for each level, and a minion wave period the timer can keep.
  void CheckBossLine() {
    const TableSource* line = Find("static_boss_line");
    if (!line) return;
    std::map<std::string, int> rounds;
    for (const CsvRecord& row : line->rows) {
      ++rounds[std::string(engine::Trim(Cell(*line, row, "StoryId")))];
      const auto appear = engine::TryParseInt(engine::Trim(Cell(*line, row, "AppearTime")));
      if (!appear || *appear <= 0) Refuse(*line, row, "AppearTime must be above 0");
      const std::string first(engine::Trim(Cell(*line, row, "BossID1")));
      const std::string second(engine::Trim(Cell(*line, row, "BossID2")));
      if (first == second) Refuse(*line, row, "a round cannot bring one boss twice");
      if ((first == "7" && second == "13") || (first == "13" && second == "7")) {
        Refuse(*line, row, "bosses 7 and 13 cannot share a round: one pulls the hero out of the other's arena");
      }
    }
    for (const auto& [story, count] : rounds) {
      if (count != kStoryBosses) {
        stage.Refuse(
            fmt::format("{}:1: boss-rush level {} has {} rounds, not {}", line->file, story, count, kStoryBosses));
      }
    }
  }

  static const Row* LastBatchRowBefore(const std::vector<Row>& rows, std::size_t index) {
    for (std::size_t i = index; i-- > 0;) {
      if (rows[i].eventWave <= 0) return &rows[i];
    }
    return nullptr;
  }

  /// The longest wait between two batches among the row's paths.
  float LongestBatchPeriod(const TableSource& table, const CsvRecord& record) {
    const TableSource* paths = Find("static_path_data");
    if (!paths) return 0.f;
    float longest = 0.f;
    for (const std::string& id : DigitRuns(Cell(table, record, "PathId"))) {
      for (const CsvRecord& path : paths->rows) {
        if (engine::Trim(Cell(*paths, path, "OrderId")) != id) continue;
        longest =
            std::max(longest, engine::TryParseFloat(engine::Trim(Cell(*paths, path, "AoutputTime"))).value_or(0.f));
      }
    }
    return longest;
  }

  static const std::string& Cell(const TableSource& table, const CsvRecord& row, std::string_view column) {
    return table.Cell(row, column);
  }

  static bool Empty(const TableSource& table, const CsvRecord& row, std::string_view column) {
    const std::string_view cell = engine::Trim(Cell(table, row, column));
    return cell.empty() || cell == "0";
  }

  const TableSource* Find(std::string_view name) const {
    const auto found = tables.find(name);
    return found == tables.end() ? nullptr : &found->second;
  }

  void Refuse(const TableSource& table, const CsvRecord& row, std::string_view reason) {
    stage.Refuse(fmt::format("{}:{}: {}", table.file, row.line, reason));
  }

  Stage& stage;
  const TableSources& tables;
};

}  // namespace

void CheckWaveScripts(Stage& stage, const TableSources& tables) { WaveScriptChecker(stage, tables).CheckAll(); }

}  // namespace content
