/*
 * Pins the results of the VoskAlgo helpers for text, geometry, random picks and dates, mostly
 * through tables of input and expected output. Many of the rows sit on a boundary, because the
 * callers' results turn on whether an edge counts. The random test seeds the shared engine stream
 * before its picks, and the date test goes through the local calendar of the machine.
 */
#include "foundation/utility/vosk_algo.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/error.h"
#include "engine/core/random.h"
#include "engine/core/wall_clock.h"

namespace game {
namespace {

using engine::Vec2;
using engine::Vec3;

TEST(VoskAlgo, NumberListsAreTheDigitRunsOfAText) {
  // Whatever is not a digit only separates, so a minus sign is lost and 1.5 becomes 1 and 5.
  const std::pair<std::string_view, std::vector<int>> cases[] = {{"12,3|45", {12, 3, 45}},
                                                                 {"W012|3,40", {12, 3, 40}},
                                                                 {"-5", {5}},
                                                                 {"1.5", {1, 5}},
                                                                 {"", {}},
                                                                 {"W|,", {}},
                                                                 {"7", {7}}};
  for (const auto& [text, numbers] : cases) EXPECT_EQ(VoskAlgo::GetNumListFromString(text), numbers) << text;
  EXPECT_EQ(VoskAlgo::GetStringListFromString("a012b3"), (std::vector<std::string>{"012", "3"}));
  // Here the digits are joined across the gaps into one number, unlike in the lists above.
  EXPECT_EQ(VoskAlgo::GetNumFromString("a1-b2"), 12);
}

TEST(VoskAlgo, FloatListsAreThePiecesBetweenBars) {
  EXPECT_EQ(VoskAlgo::GetFloatListFromString("0.5|0.25"), (std::vector<float>{0.5f, 0.25f}));
  EXPECT_EQ(VoskAlgo::GetFloatListFromString("3"), std::vector<float>{3.f});
  EXPECT_THROW(VoskAlgo::GetFloatListFromString("0.5||1"), engine::Error);
}

TEST(VoskAlgo, ColourTagsGoQuotedFirstAndUnquotedOnlyForMeshText) {
  // A closing tag goes in either mode, an opening tag without quotes only when isTextPro is set.
  // The colour needs exactly six digits: with five or seven the tag stays.
  const struct {
    std::string_view text;
    bool isTextPro;
    std::string_view plain;
  } cases[] = {
      {"<color=#FF0000>a</color>", false, "<color=#FF0000>a"},
      {"<color=#FF0000>a</color>", true, "a"},
      {"<color='#00ff00'>b</color>c", false, "bc"},
      {"<color='#00ff0'>b", true, "<color='#00ff0'>b"},
      {"<color=#FF00001>x", true, "<color=#FF00001>x"},
      {"no tags", true, "no tags"},
  };
  for (const auto& [text, isTextPro, plain] : cases) {
    EXPECT_EQ(VoskAlgo::RemoveRichTextColor(text, isTextPro), plain) << text;
  }
}

TEST(VoskAlgo, SegmentsCrossWithinBothOrNotAtAll) {
  // A zero vector means no crossing. In the fourth row the lines meet at (2, 2), but A ends at (1,
  // 1), so the result is zero.
  const struct {
    Vec2 a0, a1, b0, b1;
    Vec3 cross;
  } cases[] = {
      {{0, 0}, {2, 2}, {0, 2}, {2, 0}, {1, 1, 0}},
      {{0, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 0, 0}},            // both horizontal
      {{1, 0}, {1, 2}, {3, 0}, {3, 2}, {0, 0, 0}},            // both vertical
      {{0, 0}, {1, 1}, {0, 4}, {4, 0}, {0, 0, 0}},            // the lines cross beyond A's end
      {{0, -2}, {0, 2}, {-1, -1}, {1, 1}, {0, 0, 0}},         // A vertical
      {{-1, 1}, {1, 1}, {0.5f, 0}, {0.5f, 3}, {0.5f, 1, 0}},  // B vertical, meeting an axis-parallel A exactly
      {{0, 0}, {2, 2}, {0, 1}, {2, 3}, {0, 0, 0}},            // parallel
      {{0, 0}, {2, 2}, {2, 2}, {4, 0}, {2, 2, 0}},            // sharing an end
  };
  for (const auto& [a0, a1, b0, b1, cross] : cases) {
    // The depth of 5 is there to be ignored: the crossing comes back with z at 0.
    const Vec3 found = VoskAlgo::CalculateCrossPoint({a0, 5}, {a1, 5}, {b0, 5}, {b1, 5});
    EXPECT_EQ(found, cross) << a0.x << "," << a0.y << " " << b0.x << "," << b0.y;
  }
}

TEST(VoskAlgo, RandomPicksAreDistinctAndFollowTheGamesStream) {
  engine::rng::Seed(11);
  // Five distinct picks from 1 to 5 must be the whole range, which shows that both ends are
  // included. The order is random, hence the sort.
  std::vector<int> all = VoskAlgo::GetRandom(1, 5, 5, 0);
  std::ranges::sort(all);
  EXPECT_EQ(all, (std::vector<int>{1, 2, 3, 4, 5}));

  engine::rng::Seed(3);
  const std::vector<int> first = VoskAlgo::GetRandom(10, 20, 3, 0);
  engine::rng::Seed(3);
  EXPECT_EQ(VoskAlgo::GetRandom(10, 20, 3, 0), first);
  EXPECT_EQ(VoskAlgo::GetRandom(4, 4, 1, 0), std::vector<int>{4});
  // Two values cannot give three distinct picks, so the call throws.
  EXPECT_THROW(VoskAlgo::GetRandom(1, 2, 3, 0), engine::Error);
}

TEST(VoskAlgo, TheHexagonHitIsStrictAtItsEdges) {
  // The hexagon stands on a corner. With size 1 it reaches 1 upward and 0.866 sideways. Its
  // slanted edge is at a height of about 0.77 for x = 0.4, so 0.7 hits, and about 0.71 for x =
  // 0.5, so 0.8 misses.
  const struct {
    Vec2 point;
    bool hit;
  } cases[] = {{{0, 0}, true},     {{0, 1}, false},       {{0, 0.99f}, true},   {{0.866f, 0}, false},
               {{0.86f, 0}, true}, {{0.5f, 0.8f}, false}, {{0.4f, 0.7f}, true}, {{-0.4f, -0.7f}, true}};
  for (const auto& [point, hit] : cases)
    EXPECT_EQ(VoskAlgo::HitHex(point, {0, 0}, 1.f), hit) << point.x << "," << point.y;
  EXPECT_TRUE(VoskAlgo::HitHex({10, 10}, {10, 10}, 0.5f));
}

TEST(VoskAlgo, SmallConversions) {
  EXPECT_EQ(VoskAlgo::ParseTableArray("1,5|2,7"), (std::map<int, int>{{1, 5}, {2, 7}}));
  EXPECT_EQ(VoskAlgo::ParseTableArray("3,4"), (std::map<int, int>{{3, 4}}));
  // A repeated key throws; the later value does not replace the first.
  EXPECT_THROW(VoskAlgo::ParseTableArray("1,5|1,6"), engine::Error);
  EXPECT_EQ(VoskAlgo::ReplaceString("abc", 1, 'x'), "axc");
  EXPECT_THROW(VoskAlgo::ReplaceString("abc", 3, 'x'), engine::Error);
  // Without a moment the result is the start of 1990 in UTC, in milliseconds since 1970.
  EXPECT_EQ(VoskAlgo::DateToTicks(), 631'152'000'000);
  const TableDateTime moment = TableDateTime::FromUnixMs(1'234);
  EXPECT_EQ(VoskAlgo::DateToTicks(&moment), 1'234);
  EXPECT_TRUE(VoskAlgo::IsInsideLine({2, 0}, {0, 2}, 0, 2));
  EXPECT_FALSE(VoskAlgo::IsInsideLine({2, 0}, {0, 2}, 2.5f, 1));
  // The angle is that of the direction from the second point to the first; the other way round it
  // would be 90.
  EXPECT_FLOAT_EQ(VoskAlgo::GetAngleFormTwoPoint({0, -1}, {0, 0}), -90.f);
  EXPECT_FLOAT_EQ(VoskAlgo::GetAngleFormTwoPoint({-3, 0}, {0, 0}), 180.f);
  EXPECT_TRUE(VoskAlgo::TimeSpansDistance(0, 600'000));
  EXPECT_FALSE(VoskAlgo::TimeSpansDistance(0, 599'999));
}

TEST(VoskAlgo, DatesFollowTheLocalCalendar) {
  // Building the moment from local fields makes the expected text the same in any time zone.
  const std::int64_t noon =
      engine::wall_clock::FromLocal({.year = 2024, .month = 3, .day = 9, .hour = 12, .minute = 5});
  EXPECT_EQ(VoskAlgo::TimestampToDateString(noon, "yyyy-MM-dd HH:mm:ss!"), "2024-03-09 12:05:00!");
  const std::int64_t now = engine::wall_clock::NowMs();
  EXPECT_TRUE(VoskAlgo::IsInToday(now));
  // Two days back is another date even when a clock change makes a day longer than 24 hours.
  EXPECT_FALSE(VoskAlgo::IsInToday(now - 2 * engine::wall_clock::kDayMs));
}

}  // namespace
}  // namespace game
