/*
 * Decides where lines may end by looking up single characters, or a pair of neighbours, in fixed
 * code point ranges and punctuation lists.
 */
#include "engine/ui/text/line_breaks.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace engine::ui {
namespace {

struct Range {
  char32_t first, last;
};

constexpr std::array kWideRanges{
    Range{0x1100, 0x11FF}, Range{0x2E80, 0x2FDF}, Range{0x3000, 0x33FF}, Range{0x3400, 0x4DBF},
    Range{0x4E00, 0x9FFF}, Range{0xA960, 0xA97F}, Range{0xAC00, 0xD7AF}, Range{0xF900, 0xFAFF},
    Range{0xFE30, 0xFE4F}, Range{0xFF00, 0xFF60}, Range{0xFFE0, 0xFFE6}, Range{0x20000, 0x3FFFF},
};

// Punctuation that may not start a line, and punctuation that may not end one.
constexpr std::u32string_view kClosing = U"!%),.:;?]}¢°·’”…‰′″℃、。〉》」』】〕〗〙〛〞ー～！％），．：；？］｝｡｣､･";
constexpr std::u32string_view kOpening = U"([{£¥‘“〈《「『【〔〖〘〚〝（［｛｢￥";

}  // namespace

bool IsBreakingSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }

bool IsWideScript(char32_t c) {
  return std::any_of(kWideRanges.begin(), kWideRanges.end(),
                     [c](const Range& range) { return c >= range.first && c <= range.last; });
}

bool CanBreakBetween(char32_t before, char32_t after) {
  // Tested first because marks such as 。 lie in the wide ranges themselves and could otherwise
  // start a line.
  if (kClosing.find(after) != kClosing.npos || kOpening.find(before) != kOpening.npos) return false;
  // One wide side is enough: a line may end between 'a' and '中', but not between 'a' and 'b'.
  return IsWideScript(before) || IsWideScript(after);
}

}  // namespace engine::ui
