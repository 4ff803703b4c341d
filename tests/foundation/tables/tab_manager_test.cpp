/*
 * Checks the loader that reads encoded files into the static tables: whole loads, missing files,
 * repeated keys, cut and damaged bytes, single tables and list columns. Most tests write files
 * with Put, mount them and call Load, which tells whether the callback ran and which engine errors
 * came up. After a successful load the manager counts as loaded, so reading again within a test
 * needs TabManager::Reset first. Log lines gather in the fixture's `log` until Take removes them.
 */
#include "foundation/tables/tab_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "foundation/table_files.h"
#include "foundation/tables/Template/static_account_level.h"
#include "foundation/tables/Template/static_activity_config.h"
#include "foundation/tables/Template/static_artifact_data.h"
#include "foundation/tables/game_tables.h"

namespace game {
namespace {

using namespace Template;
using ::testing::ElementsAre;
using Lines = std::vector<std::string>;

// The first three of the load order that have files here; every other table's file is missing.
class TabManagerTest : public testing::TableFilesTest {
 protected:
  void PutGoodFiles() {
    // Values without names fill the row in column order: key, account level, experience, and so
    // on.
    Put("static_account_level", EncodeRows(std::vector<static_account_level>{{1, 1, 100, 5}, {2, 2, 250, 6}}));
    // The row holds its key as the number 12, but the table is read by the text "12".
    Put("static_activity_config", EncodeRows(std::vector<static_activity_config>{{12, 7, "Sprint", "冲刺"}}));
    Put("static_artifact_data",
        EncodeRows(std::vector<static_artifact_data>{{.OrderId = 1, .Id = "W001", .Level = 1},
                                                     {.OrderId = 2, .Id = "W001", .Level = 2}}));
    Mount();
  }
  // Dereferences without a check, so the table must already be written and mounted.
  std::string Bytes(std::string_view table) const { return *engine::resources::TryRead("Tabs", table); }
};

TEST_F(TabManagerTest, LoadsTheFilesThatExistAndRunsTheCallback) {
  PutGoodFiles();
  // Replaces the good file by one of no bytes. It still exists, so it counts among the three
  // files.
  Put("static_artifact_data", "");
  Mount();
  const Run run = Load();

  EXPECT_TRUE(run.finished);
  EXPECT_TRUE(run.errors.empty());
  EXPECT_TRUE(TabManager::s_Loaded);
  EXPECT_EQ(static_account_level::Tables[2].AccountExp, 250);
  EXPECT_EQ(static_activity_config::Tables["12"].ActivityDESC, "冲刺");
  EXPECT_FALSE(static_activity_config::Tables.ContainsKey("1"));
  // A file of no bytes is a table without rows.
  EXPECT_TRUE(static_artifact_data::Tables.Empty());
  // Only files that were found are counted, not the slots of the whole load order.
  EXPECT_EQ(TabManager::totalCount, 3);
  EXPECT_EQ(TabManager::curentCount, 3);
  // Take without a level leaves out the warnings that the missing files cause.
  EXPECT_EQ(log.Take(), (Lines{"3张表将要加入到内存中", "static_artifact_data  3"}));
}

TEST_F(TabManagerTest, AMissingFileWarnsAndReadsAsEmpty) {
  // A planted row shows that the table is emptied even though there is no file to replace its
  // content.
  static_artifact_data::Tables.Add(9, {.OrderId = 9});
  // Nothing was Put, so the manifest mounted by the fixture's constructor is empty and every table
  // is missing, yet the load finishes.
  const Run run = Load();

  EXPECT_TRUE(run.finished);
  EXPECT_TRUE(static_artifact_data::Tables.Empty());
  const Lines warnings = log.Take(engine::LogLevel::Warning);
  EXPECT_EQ(warnings.size(), GameTables().size());
  EXPECT_EQ(warnings.front(), "table data: static_3mins_director1 not exist");
}

TEST_F(TabManagerTest, ARepeatedKeyKeepsTheFirstRow) {
  // Key 7 comes twice: the row with experience 10 stays, the one with 20 is dropped, and the load
  // goes on to key 8.
  Put("static_account_level", EncodeRows(std::vector<static_account_level>{{7, 1, 10}, {7, 2, 20}, {8, 3, 30}}));
  Mount();
  EXPECT_TRUE(Load().finished);
  EXPECT_EQ(static_account_level::Tables.Count(), 2);
  EXPECT_EQ(static_account_level::Tables[7].AccountExp, 10);
}

TEST_F(TabManagerTest, AFileThatEndsInsideARowStopsTheWholeLoad) {
  // `cut` is how many bytes of the good file are kept. With 2, OrderId lacks half of its four
  // bytes. With 7, OrderId takes four and leaves three for Id, which needs six.
  const struct {
    std::string_view table;
    std::size_t cut;
    int position;
    std::string_view fault;
  } cases[] = {
      {"static_account_level", 2, 0, "row 1, column OrderId: the file ends 2 bytes short"},
      {"static_artifact_data", 7, 1, "row 1, column Id: the file ends 3 bytes short"},
  };
  for (const auto& [table, cut, position, fault] : cases) {
    PutGoodFiles();
    const std::string good = Bytes(table);
    Put(table, good.substr(0, cut));
    Mount();
    static_artifact_data::Tables.Clear();
    // A marker row: it must survive both when this table fails and when the load stops before
    // reaching it, so the count is 1 in both cases.
    static_artifact_data::Tables.Add(9, {.OrderId = 9});

    const Run run = Load();
    EXPECT_FALSE(run.finished) << table;
    EXPECT_FALSE(TabManager::s_Loaded);
    // A failure reports two errors, first the bare fault, then a line that repeats it with the
    // table's name and the length of the cut file.
    EXPECT_THAT(run.errors, ElementsAre(fault, fmt::format("解析第{}张表[table: {} 出错{},表长度为{}", position, table,
                                                           fault, cut)));
    // Tables before the failing one keep their rows; the failing one keeps what it had.
    EXPECT_EQ(static_artifact_data::Tables.Count(), 1) << table;
    // static_activity_config loads between the two failing tables, so it has its row only when the
    // later one fails.
    EXPECT_EQ(static_activity_config::Tables.ContainsKey("12"), table == "static_artifact_data");

    // A later call reads every file again.
    Put(table, good);
    Mount();
    // No Reset is needed here, because a failed load leaves the manager not loaded.
    EXPECT_TRUE(Load().finished) << table;
    EXPECT_EQ(static_artifact_data::Tables.Count(), 2);
    // This load succeeded, so without a reset the next case would skip reading its cut file.
    TabManager::Reset();
  }
}

TEST_F(TabManagerTest, MutatedFilesLoadOrFailWithTheTwoErrorsAndNeverCrash) {
  PutGoodFiles();
  const std::vector<std::string> tables{"static_account_level", "static_activity_config", "static_artifact_data"};
  std::vector<std::string> good;
  for (const std::string& table : tables) good.push_back(Bytes(table));
  // The fixed seed makes each trial repeatable, so the trial number in a failure message is enough
  // to find it again.
  engine::Random random(7);
  for (int trial = 0; trial < 120; ++trial) {
    // The upper bound of Int is exclusive: 0 to 2 here, which fits the three tables.
    const int which = random.Int(0, 3);
    std::string bytes = good[which];
    switch (random.Int(0, 3)) {
      // Flips a single bit of one byte.
      case 0: bytes[random.Int(0, static_cast<int>(bytes.size()))] ^= static_cast<char>(1 << random.Int(0, 8)); break;
      // Always shortens the file, possibly to no bytes, which loads as a table without rows.
      case 1: bytes.resize(random.Int(0, static_cast<int>(bytes.size()))); break;
      default: bytes.insert(bytes.begin() + random.Int(0, static_cast<int>(bytes.size())), '\xff');
    }
    // Writes all three files each time, so damage from the previous trial does not carry over.
    for (std::size_t i = 0; i < tables.size(); ++i) Put(tables[i], static_cast<int>(i) == which ? bytes : good[i]);
    Mount();
    TabManager::Reset();
    const Run run = Load();
    // Some damage still decodes, for instance a changed number, so both outcomes are allowed; a
    // load must either finish without errors or report some and not finish.
    EXPECT_EQ(run.finished, run.errors.empty()) << trial;
    if (!run.finished) {
      EXPECT_EQ(run.errors.size(), 2u) << trial;
    }
  }
}

TEST_F(TabManagerTest, ALaterCallRunsItsCallbackAtOnceWithoutReading) {
  PutGoodFiles();
  ASSERT_TRUE(Load().finished);
  // With the file gone from the manifest, a second reading would empty the table; the two rows
  // checked below show that none took place.
  Remove("static_account_level");
  Mount();
  // Throws away the lines of the first load, so that the last check sees only the second call.
  log.Take();
  EXPECT_TRUE(Load().finished);
  EXPECT_EQ(static_account_level::Tables.Count(), 2);
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(TabManagerTest, AMissingRowIsAnEngineErrorThatNamesTheTable) {
  PutGoodFiles();
  ASSERT_TRUE(Load().finished);
  // Reading a missing key by index throws an engine error, which Guard catches, records and
  // answers with false.
  EXPECT_FALSE(engine::Guard([] { static_cast<void>(static_account_level::Tables[99]); }));
  EXPECT_EQ(GetTable<static_activity_config>("13"), nullptr);
  // Passing false keeps a missing row quiet, which is why the list below holds only ID99 from the
  // index and ID13 from GetTable.
  EXPECT_EQ(GetTable<static_account_level>(99, false), nullptr);
  EXPECT_EQ(GetTable<static_account_level>(1)->AccountLv, 1);
  EXPECT_EQ(engine::TakeErrors(), (Lines{"static_account_level表未包含ID99", "static_activity_config表未包含ID13"}));
}

TEST_F(TabManagerTest, OneTableLoadsByName) {
  PutGoodFiles();
  log.Take();
  // Fills one table by name without a ThreadLoad; an unknown name logs its read line, returns
  // false and leaves an error.
  EXPECT_TRUE(LoadData<static_account_level>("static_account_level"));
  EXPECT_EQ(static_account_level::Tables.Count(), 2);
  EXPECT_FALSE(LoadData<static_account_level>("static_nothing"));
  EXPECT_EQ(log.Take(), (Lines{"read: static_account_level", "加载表static_account_level <<< static_account_level",
                               "read: static_nothing"}));
  EXPECT_EQ(engine::TakeErrors(), Lines{"static_nothing not exist"});
}

// A table made for this test. A list column is filled from the text column right before it in
// FIELDS, so the order there matters: IdList comes from Ids and GroupList from Groups. AfterNumber
// follows a number, has no text to split and stays empty.
struct test_lists {
  int OrderId = 0;
  std::string Ids;
  IntList IdList;
  int Count = 0;
  IntList AfterNumber;
  std::string Groups;
  IntLists GroupList;
  FIELDS(OrderId, Ids, IdList, Count, AfterNumber, Groups, GroupList)
};

TEST_F(TabManagerTest, ListColumnsAreSplitFromTheTextBeforeAndBadPiecesReadAsZero) {
  // Bars separate numbers or groups, and commas separate numbers within a group. Blanks and signs
  // are accepted, so " -4 |+5" gives -4 and 5. A piece that is no number, even an empty one as in
  // "1,|7", becomes 0 and is logged, while a wholly empty text gives an empty list and no log
  // line.
  const struct {
    std::string ids;
    IntList idList;
    std::string groups;
    IntLists groupList;
    Lines logged;
  } cases[] = {
      {"1|2|x", {1, 2, 0}, "", {}, {"[MainThread]---<color=#FFD9FF>表：Template.test_lists第2行2列:1|2|x</color>"}},
      {"", {}, "1,2|3", {{1, 2}, {3}}, {}},
      {" -4 |+5", {-4, 5}, "1,|7", {{1, 0}, {7}}, {"[MainThread]---<color=#FFD9FF>第4行6列:1,|7</color>"}},
  };
  for (const auto& [ids, idList, groups, groupList, logged] : cases) {
    // The row's own lists are left empty, so what the loaded row holds can only come from
    // splitting the texts.
    const std::string bytes =
        EncodeRows(std::vector<test_lists>{{.OrderId = 3, .Ids = ids, .Count = 1, .Groups = groups}});
    // Decodes straight from memory into a table of its own, keyed by OrderId, so neither files nor
    // a mount are involved.
    const auto table = StaticDataManager::LoadBytes<int, test_lists>(bytes, "test_lists");
    EXPECT_EQ(table[3].IdList, idList) << ids;
    EXPECT_EQ(table[3].GroupList, groupList) << groups;
    EXPECT_TRUE(table[3].AfterNumber.empty());
    EXPECT_EQ(log.Take(), logged);
  }
}

}  // namespace
}  // namespace game
