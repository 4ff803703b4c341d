/*
 * Pins the bytes that EncodeRows writes for a row, and checks that DecodeRows turns them back into
 * equal rows or throws engine::Error. The codec tests share one sample row, which they copy and
 * change. The cell tests cover ParseCell, which turns text into a column value: ExpectCells runs a
 * table of texts through it, prints each value as text again and compares, or expects a throw.
 */
#include "foundation/tables/table_codec.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/tables/table_cells.h"

namespace game {
namespace {

enum class Grade : std::int16_t { Common = 1, Epic = -4 };
enum class Tag : std::uint8_t { Fire = 1, Ice = 2, Boss = 128 };

// FIELDS sets the column order, and each list follows the text it is split from: RewardGroups
// comes from Rewards, CostList from Costs. The defaulted comparison covers the lists too, so a
// decoded row equals its source only if they were rebuilt.
struct test_every_kind {
  int OrderId = 0;
  std::int16_t Short = 0;
  std::uint8_t Byte = 0;
  std::int64_t Long = 0;
  float Single = 0;
  double Double = 0;
  std::string Rewards;
  IntLists RewardGroups;
  std::string Costs;
  IntList CostList;
  TableDateTime Opens;
  Grade Rank{};
  FlagSet<Tag> Tags;
  FIELDS(OrderId, Short, Byte, Long, Single, Double, Rewards, RewardGroups, Costs, CostList, Opens, Rank, Tags)

  bool operator==(const test_every_kind&) const = default;
};

test_every_kind SampleRow() {
  test_every_kind row{.OrderId = -2,
                      .Short = -300,
                      .Byte = 200,
                      .Long = 0x0102030405060708,
                      .Single = 1.5f,
                      .Double = -0.25,
                      .Rewards = "1,2|3",
                      .RewardGroups = {{1, 2}, {3}},
                      .Costs = "5|6",
                      .CostList = {5, 6},
                      .Opens = {0x7f},
                      .Rank = Grade::Epic};
  // Each tag is a bit of one byte: 2 | 128 gives the 0x82 that ends the row.
  row.Tags.Set(Tag::Ice);
  row.Tags.Set(Tag::Boss);
  return row;
}

// Appending byte by byte keeps the zeros, at which a string built from a plain literal would end.
std::string Bytes(std::initializer_list<int> bytes) {
  std::string text;
  for (int byte : bytes) text += static_cast<char>(byte);
  return text;
}

// The file format is read by the game as it is, so every byte is pinned.
TEST(TableCodec, WritesEveryColumnKindLittleEndianWithNothingBetween) {
  // The low byte comes first: -300 is 0xfed4, so d4 fe. A text has a two-byte length before it, as
  // 5, 0 before the five characters of Rewards. The two lists add no bytes, which leaves a row of
  // 50.
  const std::string expected = Bytes({0xfe, 0xff, 0xff, 0xff,                          // OrderId
                                      0xd4, 0xfe,                                      // Short
                                      0xc8,                                            // Byte
                                      0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01,  // Long
                                      0x00, 0x00, 0xc0, 0x3f,                          // Single
                                      0,    0,    0,    0,    0,    0,    0xd0, 0xbf,  // Double
                                      5,    0,    '1',  ',',  '2',  '|',  '3',         // Rewards
                                      3,    0,    '5',  '|',  '6',                     // Costs
                                      0x7f, 0,    0,    0,    0,    0,    0,    0,     // Opens
                                      0xfc, 0xff,                                      // Rank
                                      0x82});                                          // Tags
  EXPECT_EQ(EncodeRows(std::vector{SampleRow()}), expected);
}

TEST(TableCodec, RoundTripsRowsAndFillsIntegerListsFromTheTextBefore) {
  test_every_kind empty;
  test_every_kind extremes = SampleRow();
  extremes.OrderId = std::numeric_limits<int>::min();
  extremes.Long = std::numeric_limits<std::int64_t>::min();
  extremes.Byte = 255;
  // A bar at either end makes an empty group, so this text gives three groups with the numbers in
  // the middle one.
  extremes.Rewards = "|7,-8,9|";
  extremes.RewardGroups = {{}, {7, -8, 9}, {}};
  extremes.Costs = "42";
  extremes.CostList = {42};
  extremes.Opens = TableDateTime::FromCalendar(9999, 12, 31, 23, 59, 59);
  const std::vector rows{SampleRow(), empty, extremes};

  EXPECT_EQ(DecodeRows<test_every_kind>(EncodeRows(rows)), rows);
}

TEST(TableCodec, ATruncatedFileFailsOnDecode) {
  const std::string file = EncodeRows(std::vector{SampleRow(), SampleRow()});
  const std::size_t rowSize = file.size() / 2;
  for (std::size_t size = 1; size < file.size(); ++size) {
    // Half of two equal rows is a complete file of one row, the one cut in this range that leaves
    // no row unfinished.
    if (size == rowSize) continue;
    EXPECT_THROW(DecodeRows<test_every_kind>(std::string_view(file).substr(0, size)), engine::Error) << size;
  }
  try {
    // Row 2 gets 30 of its 50 bytes: 27 for the columns before Rewards, 2 for the length and 1
    // character. Five characters are due, so 4 are lacking.
    DecodeRows<test_every_kind>(std::string_view(file).substr(0, rowSize + 30));
    FAIL();
  } catch (const engine::Error& error) {
    EXPECT_STREQ(error.what(), "row 2, column Rewards: the file ends 4 bytes short");
  }
}

TEST(TableCodec, ABadIntegerListNamesItsColumn) {
  test_every_kind row = SampleRow();
  row.Costs = "5|x";
  try {
    DecodeRows<test_every_kind>(EncodeRows(std::vector{row}));
    FAIL();
  } catch (const engine::Error& error) {
    // The broken text stands in Costs, yet the error names CostList, the column that is split from
    // it.
    EXPECT_STREQ(error.what(), "row 1, column CostList: \"5|x\" is not a list of whole numbers");
  }
}

TEST(TableCodec, RefusesToWriteATextTooLongForItsCount) {
  test_every_kind row;
  row.Rewards.assign(kMaxTableText, '1');
  EXPECT_NO_THROW(EncodeRows(std::vector{row}));
  row.Rewards += '1';
  EXPECT_THROW(EncodeRows(std::vector{row}), engine::Error);
}

TEST(TableDateTime, CountsTicksFromTheFirstDayOfYearOne) {
  EXPECT_EQ(TableDateTime::FromCalendar(1, 1, 1).ticks, 0);
  EXPECT_EQ(TableDateTime::FromCalendar(1970, 1, 1).ticks, TableDateTime::kUnixEpochTicks);
  EXPECT_EQ(TableDateTime::FromCalendar(2000, 3, 1).UnixMs(), 951'868'800'000);
  EXPECT_EQ(TableDateTime::FromUnixMs(-1).UnixMs(), -1);
  // Before the epoch the milliseconds round down, so the tick just before it belongs to -1 and not
  // to 0.
  EXPECT_EQ(TableDateTime{TableDateTime::kUnixEpochTicks - 1}.UnixMs(), -1);
}

// An empty result can stand for refusal because a value that parses prints at least one digit, and
// an empty cell prints 0.
struct CellCase {
  std::string_view text;
  std::string_view parsed;  // empty when the text is refused
};

template <class Column>
std::string ParsedText(std::string_view text) {
  Column value{};
  ParseCell(text, value);
  if constexpr (std::same_as<Column, TableDateTime>) {
    return fmt::format("{}", value.ticks);
  } else if constexpr (std::is_enum_v<Column>) {
    return fmt::format("{}", static_cast<std::underlying_type_t<Column>>(value));
  } else {
    // The plus promotes the small integer types to int, so a byte prints as a number.
    return fmt::format("{}", +value);
  }
}

template <class Column>
void ExpectCells(std::initializer_list<CellCase> cases) {
  for (const CellCase& cell : cases) {
    if (cell.parsed.empty()) {
      EXPECT_THROW(ParsedText<Column>(cell.text), engine::Error) << cell.text;
    } else {
      EXPECT_EQ(ParsedText<Column>(cell.text), cell.parsed) << cell.text;
    }
  }
}

TEST(TableCells, ReadsLocaleFreeNumbersWithEmptyAsZero) {
  ExpectCells<int>({{"", "0"},
                    {" 42 ", "42"},
                    {"+3", "3"},
                    {"-2147483648", "-2147483648"},
                    {"2147483648", ""},
                    {"1.5", ""},
                    {"1,000", ""},
                    {"x", ""},
                    {"0x10", ""}});
  // Out of range means refused, not wrapped: -1 does not become 255.
  ExpectCells<std::uint8_t>({{"255", "255"}, {"256", ""}, {"-1", ""}});
  ExpectCells<std::int16_t>({{"-32768", "-32768"}, {"32768", ""}});
  ExpectCells<std::int64_t>({{"-9223372036854775808", "-9223372036854775808"}, {"9223372036854775808", ""}});
  // The words nan and inf are refused although a float can hold them.
  ExpectCells<float>({{"", "0"}, {"1.5", "1.5"}, {"-2e3", "-2000"}, {"1,5", ""}, {"nan", ""}, {"inf", ""}});
  ExpectCells<double>({{"0.1", "0.1"}, {"1e400", ""}});
  ExpectCells<Grade>({{"-4", "-4"}, {"40000", ""}});
}

TEST(TableCells, ReadsMomentsInUtc) {
  const std::string noon = fmt::format("{}", TableDateTime::FromCalendar(2024, 2, 29, 12).ticks);
  // The date needs two-digit months and a day that exists, so 29 February passes in 2024 and fails
  // in 2023. Seconds may be left out, but a zone letter may not be added.
  ExpectCells<TableDateTime>({{"", "0"},
                              {"2024-02-29 12:00", noon},
                              {"2024-02-29T12:00:00", noon},
                              {"2023-02-29", ""},
                              {"2024-13-01", ""},
                              {"2024-01-01 24:00", ""},
                              {"2024-1-01", ""},
                              {"2024-01-01 12:00:00Z", ""}});
}

TEST(TableCells, RefusesTextThatCannotBeStored) {
  std::string text;
  for (std::string_view good : {"", "plain", "\xe5\x90\x9b\xe4\xb8\x8a", "\xf0\x9f\x90\x89"}) {
    EXPECT_NO_THROW(ParseCell(good, text));
  }
  // None of these is valid UTF-8: a byte that never occurs, an overlong form, a sequence cut short
  // and a surrogate.
  for (std::string_view bad : {"\xff", "\xc0\xaf", "\xe5\x90", "\xed\xa0\x80"})
    EXPECT_THROW(ParseCell(bad, text), engine::Error);
  EXPECT_THROW(ParseCell(std::string(kMaxTableText + 1, 'a'), text), engine::Error);
  IntList derived;
  // A well-formed list is still refused, since a list column is filled from its text and not from
  // a cell.
  EXPECT_THROW(ParseCell("1|2", derived), engine::Error);
}

}  // namespace
}  // namespace game
