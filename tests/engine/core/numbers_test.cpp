// The number rules the game leans on: random ranges in either order, a zero vector normalised to zero, and texts of
// numbers that read and print the same whatever the locale.
#include <gtest/gtest.h>

#include <locale>
#include <optional>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"

namespace engine {
namespace {

TEST(Numbers, RandomRangesTakeTheirBoundsInEitherOrder) {
  Random random(7);
  for (int i = 0; i < 1000; ++i) {
    const int up = random.Int(0, 5);
    const int down = random.Int(5, 0);
    const float between = random.Float(1.f, -1.f);
    EXPECT_TRUE(up >= 0 && up < 5) << up;
    EXPECT_TRUE(down > 0 && down <= 5) << down;
    EXPECT_TRUE(between >= -1.f && between <= 1.f) << between;
  }
  EXPECT_EQ(random.Int(3, 3), 3);
}

TEST(Numbers, NormalisingAZeroVectorGivesZero) {
  EXPECT_EQ(Normalize(Vec2{}), Vec2{});
  EXPECT_EQ(Normalize(Vec3{}), Vec3{});
  EXPECT_EQ(Normalize(Vec2{3.f, 4.f}), Vec2(0.6f, 0.8f));
}

/// A locale that writes "1,5" for one and a half, as many players' do.
struct CommaDecimals : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
};

TEST(Numbers, TextsOfNumbersIgnoreTheLocale) {
  const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
  const std::pair<std::string_view, std::optional<float>> cases[] = {
      {"0.5", 0.5f},      {" +2 ", 2.f},         {"-1e3", -1000.f},     {"1,5", std::nullopt},
      {"", std::nullopt}, {"inf", std::nullopt}, {"nan", std::nullopt}, {"0x10", std::nullopt},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(TryParseFloat(text), expected) << text;
  EXPECT_EQ(FloatText(0.1f * 3.f), "0.3");
  EXPECT_EQ(FloatText(-1234.5f), "-1234.5");
  EXPECT_EQ(TryParseInt("12a"), std::nullopt);
  std::locale::global(before);
}

}  // namespace
}  // namespace engine
