/*
 * Feeds small level tables to CompileTables and checks the faults it reports. The fixture writes
 * the path, monster and boss tables that the rows refer to; each test then writes a level table
 * and runs the "tables" stage. The story tests start from a script that compiles and spoil it in
 * one way per case, so a case shows which rule refuses it. Faults are matched by a part of their
 * text, so rewording a message in the compiler means changing it here too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "content/tables/table_sources.h"
#include "tools/content/stage_fixture.h"

namespace content {
void CompileTables(Stage& stage);

namespace {

using Row = std::map<std::string, std::string>;

/// An ordinary row of `seconds`, a big wave (-1) or a boss row (the boss id).
Row Step(int key, int seconds, int event = 0) {
  Row row{{"OrderId", std::to_string(key)},
          {"TimeGive", std::to_string(seconds)},
          {"MonsterStrength", "1.0"},
          {"EventWave", std::to_string(event)}};
  // A boss row names its boss in EventWave and gets no path or monster; ordinary rows and big
  // waves need both.
  if (event <= 0) {
    row["PathId"] = "1";
    row["MonsterId"] = "1";
  }
  return row;
}

class WaveScripts : public StageFixture {
 protected:
  // The ids here are the ones that the rows use: path 1, monster 1, and bosses 1 and 2. A row with
  // another id needs its entry added here.
  WaveScripts() {
    WriteTable("static_path_data", {{{"OrderId", "1"}, {"AoutputTime", "2.0"}, {"MonsterNum", "3"}}});
    WriteTable("static_monster_attribute", {{{"OrderId", "1"}}});
    WriteTable("static_boss_attribute", {{{"OrderId", "1"}}, {{"OrderId", "2"}}});
  }

  /// A story script that can be played to its end: two rows, a big wave, three bosses.
  static std::vector<Row> Playable() {
    // The times add up to 30 + 40 + 30 + 60 = 160 s, as the three boss rows take 0. The cases
    // below change rows by index, so their meaning hangs on this order: rows[5] is the row with
    // OrderId 6.
    std::vector<Row> rows = {Step(1, 30),   Step(2, 40), Step(3, 0, 1), Step(4, 30, -1),
                             Step(5, 0, 2), Step(6, 60), Step(7, 0, 1)};
    rows[0]["MapKind"] = "1";
    rows[1]["MapKind"] = "3";
    return rows;
  }

  std::vector<std::string> Faults(const std::vector<Row>& story) {
    WriteTable("static_level_director1", story);
    return Run("tables", CompileTables);
  }
};

// Comparing with an empty list, and not just asking for empty(), makes a failure print the faults.
TEST_F(WaveScripts, APlayableScriptCompiles) { EXPECT_EQ(Faults(Playable()), std::vector<std::string>{}); }

TEST_F(WaveScripts, AScriptThatCouldNotBeFinishedIsRefused) {
  // Each case gets a fresh Playable() to spoil, so no change carries over to the next. "too long"
  // turns the 60 s of rows[5] into 540, which makes 640 s in all, past the limit of 600.
  const struct {
    const char* what;
    void (*spoil)(std::vector<Row>&);
    std::string fault;
  } cases[] = {
      {"too long", [](std::vector<Row>& rows) { rows[5]["TimeGive"] = "540"; }, "past the clock's 600 s"},
      {"two bosses", [](std::vector<Row>& rows) { rows[4] = Step(5, 20); }, "has 3 boss rows, not 2"},
      {"no boss last", [](std::vector<Row>& rows) { rows.push_back(Step(8, 10)); }, "last row must be its third boss"},
      {"timed boss", [](std::vector<Row>& rows) { rows[2]["TimeGive"] = "20"; }, "a boss row's TimeGive must be 0"},
      {"wave first", [](std::vector<Row>& rows) { rows[0]["EventWave"] = "-1"; }, "the first row cannot be a big wave"},
      {"short wave", [](std::vector<Row>& rows) { rows[3]["TimeGive"] = "5"; }, "must outlast its 3.5 s lead"},
      // The wave follows a boss: the row before the boss still times it.
      {"short row before a wave", [](std::vector<Row>& rows) { rows[1]["TimeGive"] = "5"; },
       "the row before a big wave must outlast"},
      {"three waves on an open map",
       [](std::vector<Row>& rows) {
         // With the wave already in rows[3] this makes three.
         rows[1]["EventWave"] = "-1";
         rows[5]["EventWave"] = "-1";
       },
       "3 big waves on an open map"},
      {"no monsters", [](std::vector<Row>& rows) { rows[1].erase("MonsterId"); }, "needs a PathId and a MonsterId"},
      {"bad strength", [](std::vector<Row>& rows) { rows[1]["MonsterStrength"] = "strong"; }, "must be a number"},
      {"bad layout", [](std::vector<Row>& rows) { rows[0]["MapKind"] = "0"; }, "is the map layout"},
      {"late formation",
       [](std::vector<Row>& rows) {
         // The rows before this one take 30 + 40 + 30 = 100 s, so it starts well after second 60.
         rows[5]["SpecialMonster"] = "1";
         rows[5]["SpecialType"] = "4";
       },
       "start them before second 60"},
      {"big chest", [](std::vector<Row>& rows) { rows[1]["RogueSpin"] = "4"; }, "RogueSpin gives 0 to 3 prizes"},
  };
  for (const auto& [what, spoil, fault] : cases) {
    std::vector<Row> rows = Playable();
    spoil(rows);
    const std::vector<std::string> faults = Faults(rows);
    // One change may break several rules, so the expected fault only has to be among those
    // reported.
    EXPECT_TRUE(std::ranges::any_of(faults, [&](const std::string& f) { return f.find(fault) != f.npos; }))
        << what << ": " << (faults.empty() ? "no fault" : faults[0]);
  }
}

TEST_F(WaveScripts, AGoldLevelEndsOnTimeNotOnABoss) {
  std::vector<Row> rows = {Step(1, 30), Step(2, 40), Step(3, 0, 1)};
  rows[0]["MapKind"] = "2";
  rows[1]["MapKind"] = "3";
  WriteTable("static_3mins_director1", rows);
  const std::vector<std::string> faults = Run("tables", CompileTables);
  // ASSERT and not EXPECT: the next check reads faults[0], which must exist.
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_NE(faults[0].find("static_3mins_director1.csv:4: a gold level is won when its last row's time is up"),
            std::string::npos)
      << faults[0];
}

TEST_F(WaveScripts, ABossRushLevelHasThreeRoundsOfDifferentBosses) {
  const auto round = [](int key, const char* first, const char* second) {
    return Row{{"OrderId", std::to_string(key)},
               {"StoryId", "1"},
               {"BossID1", first},
               {"BossID2", second},
               {"AppearTime", "15"},
               {"MonsterStrength", "1"}};
  };
  WriteTable("static_boss_line", {round(1, "1", "0"), round(2, "2", "2")});
  const std::vector<std::string> faults = Run("tables", CompileTables);
  const auto has = [&](std::string_view text) {
    return std::ranges::any_of(faults, [&](const std::string& fault) { return fault.find(text) != fault.npos; });
  };
  EXPECT_TRUE(has("static_boss_line.csv:3: a round cannot bring one boss twice"));
  EXPECT_TRUE(has("boss-rush level 1 has 2 rounds, not 3"));
}

}  // namespace
}  // namespace content
