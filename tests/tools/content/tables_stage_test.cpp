/*
 * Tests the way from CSV text to encoded table files, first the parser alone and then the whole
 * tables stage. Two small row types are registered here, one keyed by number and one by text, so
 * the stage cases don't depend on the game's own tables. Sources go through StageFixture's
 * temporary folder, and the results are decoded with the same row type or compared as fault texts.
 */
#include <gtest/gtest.h>

#include "content/tables/csv.h"
#include "engine/core/node.h"
#include "foundation/tables/table_registry.h"
#include "tools/content/stage_fixture.h"

namespace content {
namespace {

struct test_reward {
  int OrderId = 0;
  std::string Name;
  int Count = 0;
  // The order given here is the column order that a source's header must follow; OrderId comes
  // first and is the key.
  FIELDS(OrderId, Name, Count)

  bool operator==(const test_reward&) const = default;
};
// Registration lets the stage find the row type by the name of the CSV file, so test_reward.csv is
// read as rows of this type.
REGISTER_TABLE(test_reward);

// Keyed by text, to show that repeated keys are caught there too, with the key quoted in the
// message.
struct test_language {
  std::string Key;
  std::string English;
  std::string Chinese;
  FIELDS(Key, English, Chinese)
};
REGISTER_TABLE(test_language);

TEST(Csv, ReadsQuotedCommasDoubledQuotesLineBreaksAndEmptyCells) {
  const std::string text =
      "\xef\xbb\xbf"
      "a,b,c\r\n"
      "1,\"Sword, rusty\",\r\n"
      "\r\n"
      "2,\"He said \"\"hi\"\"\",\"\"\n"
      "3,\"two\nlines\",,\n"
      "4";
  const std::vector<CsvRecord> records = ParseCsv(text, "x.csv");
  ASSERT_EQ(records.size(), 5u);
  const std::vector<std::pair<int, std::vector<std::string>>> expected{{1, {"a", "b", "c"}},
                                                                       {2, {"1", "Sword, rusty", ""}},
                                                                       {4, {"2", "He said \"hi\"", ""}},
                                                                       {5, {"3", "two\nlines", "", ""}},
                                                                       {7, {"4"}}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(records[i].line, expected[i].first) << i;
    EXPECT_EQ(records[i].cells, expected[i].second) << i;
  }
}

TEST(Csv, RefusesBrokenQuotesWithTheirLine) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"a\n\"open,\nstill open", "x.csv:2: a quoted cell is not closed"},
      {"a\n\"closed\"late", "x.csv:2: text after a closing quote"},
      {"a\n\"two\nlines\",x\"y", "x.csv:3: a quote inside a cell that does not start with one"},
  };
  for (const auto& [text, fault] : cases) {
    try {
      ParseCsv(text, "x.csv");
      // Reached when nothing was thrown; without it a parser that accepts the broken text would
      // pass.
      ADD_FAILURE() << text;
    } catch (const engine::ContentError& error) {
      // The string_view on the right makes this a comparison of text, not of pointers.
      EXPECT_EQ(error.what(), fault);
    }
  }
}

class TablesStage : public StageFixture {};

TEST_F(TablesStage, EncodesEachRowOfASourceIntoItsTableFile) {
  // The empty Count in the first row must come out as 0.
  Write("tables/test_reward.csv",
        "OrderId,Name,Count\n"
        "1,\"Sword, rusty\",\n"
        "2,\"He said \"\"hi\"\"\",3\n"
        "3,\"two\nlines\",-4\n");
  EXPECT_EQ(Run("tables", CompileTables), std::vector<std::string>{});

  const std::vector<test_reward> expected{{1, "Sword, rusty", 0}, {2, "He said \"hi\"", 3}, {3, "two\nlines", -4}};
  // Decoding with the same row type and comparing whole rows covers commas, quotes, line breaks
  // and a negative number at once.
  EXPECT_EQ(game::DecodeRows<test_reward>(Output("Tabs", "test_reward")), expected);
  EXPECT_EQ(Manifest("tables"), "Tabs\ttest_reward\tTabs/test_reward.bin\n");
}

TEST_F(TablesStage, RefusesEachFaultWithItsFileAndLine) {
  // One byte over the limit, the smallest text that has to be refused.
  const std::string longText(game::kMaxTableText + 1, 'a');
  const struct {
    std::string_view file;
    std::string text;
    std::string fault;
  } cases[] = {
      {"static_nothing", "OrderId\n1\n", "static_nothing.csv:1: there is no table static_nothing"},
      {"test_reward", "", "test_reward.csv:1: the header row is missing"},
      {"test_reward", "OrderId,Name,Count,Extra\n", "test_reward.csv:1: test_reward has no column Extra"},
      {"test_reward", "OrderId,Name\n", "test_reward.csv:1: the column Count is missing"},
      {"test_reward", "OrderId,Name,Name,Count\n", "test_reward.csv:1: the column Name is given twice"},
      {"test_reward", "OrderId,Count,Name\n", "test_reward.csv:1: the columns go in the row type's order"},
      {"test_reward", "OrderId,Name,Count\n1,a,x\n", "test_reward.csv:2: column Count: \"x\" is not a whole number"},
      {"test_reward", "OrderId,Name,Count\n1,a,1.5\n", "test_reward.csv:2: column Count: \"1.5\" is not"},
      {"test_reward", "OrderId,Name,Count\n1,a\n", "test_reward.csv:2: 2 cells in a row of 3 columns"},
      {"test_reward", "OrderId,Name,Count\n1,\"a\nb\",1\n2," + longText + ",1\n",
       "test_reward.csv:4: column Name: a text of 65536 bytes is longer than 65535"},
      {"test_reward", "OrderId,Name,Count\n1,a,1\n2,b,1\n2,c,1\n",
       "test_reward.csv:4: the key 2 is given twice, first on line 3"},
      {"test_reward", "OrderId,Name,Count\n1,a,1\n3,b,1\n", "test_reward.csv:3: the key 3 is out of turn"},
      {"test_reward", "OrderId,Name,Count\n2,a,1\n", "test_reward.csv:2: the key 2 is out of turn"},
      {"test_reward", "OrderId,Name,Count\n1,\"a\n", "test_reward.csv:2: a quoted cell is not closed"},
      {"test_language", "Key,English,Chinese\nhi,Hi,\xe4\xbd\xa0\xe5\xa5\xbd\nhi,Hello,\n",
       "test_language.csv:3: the key \"hi\" is given twice, first on line 2"},
  };
  for (const auto& [file, text, fault] : cases) {
    // Without this, a file such as static_nothing.csv would stay behind and add its fault to the
    // cases after it.
    std::filesystem::remove_all(root);
    Write(fmt::format("tables/{}.csv", file), text);
    const std::vector<std::string> faults = Run("tables", CompileTables);
    ASSERT_EQ(faults.size(), 1u) << fault;
    EXPECT_TRUE(faults[0].starts_with("content/tables/" + fault)) << faults[0];
    // One fault is enough to keep the table from being written at all.
    EXPECT_FALSE(std::filesystem::exists(root / "output" / "Tabs")) << fault;
  }
}

TEST_F(TablesStage, ReportsEveryBadRowOfARunAndAGapOnlyOnce) {
  Write("tables/test_reward.csv", "OrderId,Name,Count\n1,a,x\n2,b,1\n4,c,1\n5,d,1\n6,e,y\n");
  EXPECT_EQ(Run("tables", CompileTables),
            (std::vector<std::string>{"content/tables/test_reward.csv:2: column Count: \"x\" is not a whole number",
                                      "content/tables/test_reward.csv:4: the key 4 is out of turn: keys run 1, 2, "
                                      "3... and this one should be 3",
                                      "content/tables/test_reward.csv:6: column Count: \"y\" is not a whole number"}));
}

}  // namespace
}  // namespace content
