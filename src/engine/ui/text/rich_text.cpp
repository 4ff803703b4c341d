/*
 * Turns tagged text into runs of one colour and weight. ParseRichText walks the code points once
 * and asks ReadTag about each "<"; a tag it accepts changes the stack of open colours or the count
 * of open bolds, and everything else is appended as plain text. ReadTag takes those open counts so
 * that it can refuse a closing tag with nothing to close, which is what lets the parser pop its
 * stack without checking.
 */
#include "engine/ui/text/rich_text.h"

#include "engine/core/error.h"

namespace engine::ui {
namespace {

/// Longer than any tag this reads, so that a stray "<" costs little.
constexpr std::size_t kLongestTag = 24;

enum class TagKind { ColorOpen, ColorClose, BoldOpen, BoldClose };

struct Tag {
  TagKind kind;
  /// Code points from the "<" to the ">" inclusive.
  std::size_t length;
  Color color{};
};

char32_t Lower(char32_t c) { return c >= U'A' && c <= U'Z' ? c + (U'a' - U'A') : c; }

bool SameLetters(std::u32string_view text, std::u32string_view lowerCase) {
  if (text.size() != lowerCase.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (Lower(text[i]) != lowerCase[i]) return false;
  }
  return true;
}

int HexDigit(char32_t c) {
  c = Lower(c);
  if (c >= U'0' && c <= U'9') return static_cast<int>(c - U'0');
  if (c >= U'a' && c <= U'f') return static_cast<int>(c - U'a') + 10;
  return -1;
}

std::optional<Color> ReadColorValue(std::u32string_view value) {
  // At least two characters, so that a lone quote is not taken as both the opening and the closing
  // one.
  if (value.size() >= 2 && value.front() == U'"' && value.back() == U'"') value = value.substr(1, value.size() - 2);
  return ParseHexColor(value);
}

/// The tag at the start of `text` (which begins with "<"), if it is one that parses.
std::optional<Tag> ReadTag(std::u32string_view text, int openColors, int openBolds) {
  const std::size_t close = text.substr(0, kLongestTag).find(U'>');
  if (close == text.npos) return std::nullopt;
  // `close` is at least 1, as the text starts with "<"; "<>" gives an empty body, which matches no
  // tag.
  const std::u32string_view body = text.substr(1, close - 1);
  const std::size_t length = close + 1;
  constexpr std::u32string_view kColorOpen = U"color=";
  if (SameLetters(body, U"b")) return Tag{TagKind::BoldOpen, length};
  if (SameLetters(body, U"/b") && openBolds > 0) return Tag{TagKind::BoldClose, length};
  if (SameLetters(body, U"/color") && openColors > 0) return Tag{TagKind::ColorClose, length};
  if (body.size() > kColorOpen.size() && SameLetters(body.substr(0, kColorOpen.size()), kColorOpen)) {
    if (const std::optional<Color> color = ReadColorValue(body.substr(kColorOpen.size()))) {
      return Tag{TagKind::ColorOpen, length, *color};
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<Color> ParseHexColor(std::u32string_view text) {
  if ((text.size() != 7 && text.size() != 9) || text.front() != U'#') return std::nullopt;
  // Alpha stays 255 unless a fourth pair is read: "#FF8000" gives 255, 128, 0, 255.
  int bytes[4] = {0, 0, 0, 255};
  for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
    const int high = HexDigit(text[i + 1]);
    const int low = HexDigit(text[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes[i / 2] = high * 16 + low;
  }
  return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::vector<TextRun> ParseRichText(std::u32string_view text) {
  std::vector<TextRun> runs;
  std::vector<Color> colors;
  int bolds = 0;
  const auto append = [&](char32_t c) {
    const std::optional<Color> color = colors.empty() ? std::nullopt : std::optional(colors.back());
    // A new run starts only when the look changes, so "a<b></b>b" stays one run, "ab".
    if (runs.empty() || runs.back().color != color || runs.back().bold != (bolds > 0)) {
      runs.push_back({{}, color, bolds > 0});
    }
    runs.back().text.push_back(c);
  };
  for (std::size_t at = 0; at < text.size();) {
    const std::optional<Tag> tag = text[at] == U'<' ? ReadTag(text.substr(at), Count(colors), bolds) : std::nullopt;
    if (!tag) {
      // Only the "<" itself is shown and reading resumes right after it, so "<<b>x" shows one "<"
      // and then a bold "x".
      append(text[at++]);
      continue;
    }
    switch (tag->kind) {
      case TagKind::ColorOpen: colors.push_back(tag->color); break;
      case TagKind::ColorClose: colors.pop_back(); break;
      case TagKind::BoldOpen: ++bolds; break;
      case TagKind::BoldClose: --bolds; break;
    }
    at += tag->length;
  }
  return runs;
}

}  // namespace engine::ui
