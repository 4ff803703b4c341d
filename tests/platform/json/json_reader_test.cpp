/*
 * Pins down how JSON text maps onto structs that list their members with FIELDS, and how such
 * structs are written back. The mapping cases read a text and compare the record as rewritten
 * JSON, so they lean on the writer too; the failing cases compare the start of the reported
 * reason. The remaining tests cover a target left untouched by a failed read, the limits on size
 * and nesting, and the writer by itself.
 */
#include "platform/json/json_reader.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/json/json_writer.h"

namespace platform::json {
namespace {

struct test_inner {
  int n = 0;
  FIELDS(n)
  bool operator==(const test_inner&) const = default;
};

// Mixes plain and optional members because they treat null and absence differently. An absent
// optional is left out of the written text, while a plain member is written with its default. Null
// is accepted for optionals, strings and arrays, but is a fault for numbers and flags.
struct test_record {
  int count = 0;
  std::int64_t moment = 0;
  bool flag = false;
  std::optional<std::string> text;
  std::string plainText;
  std::optional<std::vector<int>> numbers;
  std::optional<std::vector<std::vector<int>>> grid;
  std::optional<test_inner> inner;
  std::vector<test_inner> inners;
  FIELDS(count, moment, flag, text, plainText, numbers, grid, inner, inners)
  bool operator==(const test_record&) const = default;
};

/// The record a text maps onto, written back as JSON so that a case reads as one line; "" when it fails.
std::string Mapped(std::string_view text) {
  const std::optional<test_record> record = ReadJson<test_record>(text);
  return record ? WriteJson(*record) : "";
}

// What a default record writes: the five plain members, without text, numbers, grid and inner.
constexpr std::string_view kEmpty = R"({"count":0,"moment":0,"flag":false,"plainText":"","inners":[]})";

TEST(JsonReader, MapsMembersByExactNameAndSkipsTheRest) {
  // Names match by case, and the last of two equal names wins. 9007199254740993 is 2^53 + 1, which
  // a double cannot hold, so it comes back intact only if whole numbers never pass through one. A
  // null string or array that is not optional ends up empty.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"{}", kEmpty},
      {R"({"count":5})", R"({"count":5,"moment":0,"flag":false,"plainText":"","inners":[]})"},
      {R"({"Count":5,"COUNT":6})", kEmpty},
      {R"({"skip":{"deep":[[1,{"x":null}],"y"]},"count":2})",
       R"({"count":2,"moment":0,"flag":false,"plainText":"","inners":[]})"},
      {R"({"count":1,"count":3})", R"({"count":3,"moment":0,"flag":false,"plainText":"","inners":[]})"},
      {R"({"moment":9007199254740993,"count":-2147483648})",
       R"({"count":-2147483648,"moment":9007199254740993,"flag":false,"plainText":"","inners":[]})"},
      {R"({"moment":-9223372036854775808})",
       R"({"count":0,"moment":-9223372036854775808,"flag":false,"plainText":"","inners":[]})"},
      {R"({"count":-0,"flag":true})", R"({"count":0,"moment":0,"flag":true,"plainText":"","inners":[]})"},
      {R"({"text":"\u4f60\n\"","plainText":null})",
       R"({"count":0,"moment":0,"flag":false,"text":"你\n\"","plainText":"","inners":[]})"},
      {R"({"text":null,"numbers":null,"inner":null,"inners":null})", kEmpty},
      {R"({"text":"","numbers":[],"grid":[[],[1,2]]})",
       R"({"count":0,"moment":0,"flag":false,"text":"","plainText":"","numbers":[],"grid":[[],[1,2]],"inners":[]})"},
      {R"({"inner":{},"inners":[{"n":1},{"n":2,"m":3}]})",
       R"({"count":0,"moment":0,"flag":false,"plainText":"","inner":{"n":0},"inners":[{"n":1},{"n":2}]})"},
  };
  for (const auto& [text, mapped] : cases) EXPECT_EQ(Mapped(text), mapped) << text;
}

TEST(JsonReader, AValueOfTheWrongKindFailsTheWholeText) {
  // The out-of-range values are one past the largest int and the largest 64-bit integer. The
  // twenty nines exceed even an unsigned 64-bit integer and get the message meant for fractions. A
  // reason starts with the path to the value, such as inners[0].n, or with "the text" when the
  // outermost value is at fault.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {R"({"count":"5"})", "count: a string where a whole number belongs"},
      {R"({"count":null})", "count: null where a whole number belongs"},
      {R"({"count":1.0})", "count: a number with a fraction or an exponent where a whole number belongs"},
      {R"({"count":1e2})", "count: a number with a fraction or an exponent where a whole number belongs"},
      {R"({"count":2147483648})", "count: 2147483648 is out of range"},
      {R"({"moment":9223372036854775808})", "moment: 9223372036854775808 is out of range"},
      {R"({"moment":99999999999999999999})", "moment: a number with a fraction or an exponent where"},
      {R"({"count":true})", "count: true or false where a whole number belongs"},
      {R"({"count":{}})", "count: an object where a whole number belongs"},
      {R"({"flag":1})", "flag: a whole number where true or false belongs"},
      {R"({"flag":null})", "flag: null where true or false belongs"},
      {R"({"text":5})", "text: a whole number where a string belongs"},
      {R"({"text":{"a":1}})", "text: an object where a string belongs"},
      {R"({"plainText":[]})", "plainText: an array where a string belongs"},
      {R"({"numbers":{}})", "numbers: an object where an array belongs"},
      {R"({"numbers":[1,"2"]})", "numbers[1]: a string where a whole number belongs"},
      {R"({"inner":[]})", "inner: an array where an object belongs"},
      {R"({"inners":[{"n":null}]})", "inners[0].n: null where a whole number belongs"},
      {R"({"grid":[[1],[2.5]]})", "grid[1][0]: a number with a fraction"},
      {"[]", "the text: an array where an object belongs"},
      {"", "the text is no JSON"},
      {R"({"count":1)", "the text is no JSON"},
      {R"({"count":1} x)", "the text is no JSON"},
      {"{\"text\":\"\xff\"}", "the text is no JSON"},
  };
  for (const auto& [text, fault] : cases) {
    std::string reason;
    EXPECT_FALSE(ReadJson<test_record>(text, &reason)) << text;
    // Only the start has to match, so a case may stop at the part it is about, as the one for
    // grid[1][0] does.
    EXPECT_TRUE(reason.starts_with(fault)) << text << ": " << reason;
  }
}

TEST(JsonReader, AFailedTextLeavesItsTargetAsItWas) {
  test_record kept{.count = 7, .text = "kept"};
  const test_record before = kept;
  // The fault sits in the last member, after a valid count and text; a reader that filled the
  // target as it went would leave 8 and "new" behind.
  EXPECT_FALSE(ReadJsonInto(R"({"count":8,"text":"new","flag":"no"})", kept));
  EXPECT_EQ(kept, before);
  EXPECT_TRUE(ReadJsonInto(R"({"count":8})", kept));
  // A successful read replaces the whole record: the old text is gone although the JSON does not
  // mention it.
  EXPECT_EQ(kept, test_record{.count = 8});
}

TEST(JsonReader, BoundsTheSizeAndTheNesting) {
  const JsonLimits limits{.maxBytes = 64, .maxDepth = 4};
  std::string reason;
  // The outer object counts as one level, so three arrays inside it reach exactly 4 and the next
  // line's four make 5. Skipped members count too.
  EXPECT_TRUE(ReadJson<test_record>(R"({"skip":[[["x"]]]})", &reason, limits)) << reason;
  EXPECT_FALSE(ReadJson<test_record>(R"({"skip":[[[["x"]]]]})", &reason, limits));
  EXPECT_EQ(reason, "the text nests deeper than 4");
  // Brackets inside strings do not count.
  EXPECT_TRUE(ReadJson<test_record>(R"({"text":"[[[[[\"[["})", &reason, limits)) << reason;
  // The braces, name and quotes take 11 bytes, which with the 60 letters makes 71.
  EXPECT_FALSE(ReadJson<test_record>(fmt::format(R"({{"text":"{}"}})", std::string(60, 'a')), &reason, limits));
  EXPECT_EQ(reason, "a text of 71 bytes is longer than 64");
  // Run with the default limits: a reader that recursed for each bracket could exhaust its stack
  // here, so the text has to be refused.
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  EXPECT_FALSE(ReadJson<test_record>(deep, &reason));
}

TEST(JsonWriter, LeavesOutAbsentMembersAndRoundTrips) {
  const test_record record{.count = -3,
                           .moment = INT64_MIN,
                           .flag = true,
                           .text = "tab\there \"q\" \\ \x01 中",
                           .numbers = std::vector<int>{},
                           .grid = std::vector<std::vector<int>>{{1}, {}},
                           .inners = {{4}}};
  const std::string text = WriteJson(record);
  EXPECT_EQ(text, R"({"count":-3,"moment":-9223372036854775808,"flag":true,"text":"tab\there \"q\" \\ \u0001 中",)"
                  R"("plainText":"","numbers":[],"grid":[[1],[]],"inners":[{"n":4}]})");
  EXPECT_EQ(ReadJson<test_record>(text), record);
  // A byte that is not valid UTF-8 is written as the replacement character, EF BF BD. The literals
  // are split because a "b" right after \xff would be read as another hex digit.
  EXPECT_EQ(WriteJson(test_record{.plainText = "a\xff"
                                               "b"}),
            "{\"count\":0,\"moment\":0,\"flag\":false,\"plainText\":\"a\xef\xbf\xbd"
            "b\",\"inners\":[]}");
}

}  // namespace
}  // namespace platform::json
