/*
 * Sets a text in a box in steps: decode and measure it into characters, break those into lines,
 * choose a size, drop what does not fit, and place the glyphs. Widths stay in ems until the glyphs
 * are placed, so one measured list serves every size tried and only the line limit changes with
 * the size. The TextLayout constructor runs the steps in that order; Setter holds the style, the
 * box and the line metrics they share.
 */
#include "engine/ui/text/text_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/ui/text/line_breaks.h"
#include "engine/ui/text/rich_text.h"
#include "engine/ui/text/utf8.h"

namespace engine::ui {
namespace {

/// In ems: lets a line that fits to the last rounding error fit.
constexpr float kSlack = 1e-4f;
constexpr float kNoLimit = std::numeric_limits<float>::infinity();
constexpr char32_t kZeroWidthSpace = U'\u200B';

enum class CharKind : std::uint8_t { Glyph, Space, NewLine };

/// One character of the text, measured in ems.
struct Char {
  char32_t code = 0;
  GlyphSource source = GlyphSource::Box;
  CharKind kind = CharKind::Glyph;
  float advance = 0.f;
  /// With the character before it.
  float kerning = 0.f;
  Color color{};
};

/// A line as the breaker found it: characters `begin` to `end`, without the spaces after them.
struct Span {
  int begin = 0;
  int end = 0;
  float width = 0.f;
};

struct Breaks {
  std::vector<Span> spans;
  /// A word was wider than the line and broke inside.
  bool brokeWord = false;
  float widest = 0.f;
};

/// Control and formatting characters that take no room and draw nothing.
bool IsInvisible(char32_t c) {
  // Newline and tab are let through because Characters handles them; a carriage return is dropped,
  // so "\r\n" ends one line. U+200B lies just outside these ranges and stays, as a place to break.
  return (c < 0x20 && c != U'\n' && c != U'\t') || (c >= 0x7F && c <= 0x9F) || c == 0xAD ||
         (c >= 0x200C && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x2064) || c == 0xFEFF;
}

std::vector<TextRun> Runs(const std::u32string& codes, bool richText) {
  if (richText) return ParseRichText(codes);
  return {TextRun{codes}};
}

std::vector<Char> Characters(std::string_view text, const TextStyle& style, Fonts& fonts) {
  std::vector<Char> chars;
  for (const TextRun& run : Runs(DecodeUtf8(text, kMaxTextLength), style.richText)) {
    const FontWeight weight = run.bold ? Fonts::Bolder(style.weight) : style.weight;
    const Color color = run.color.value_or(style.color);
    for (const char32_t code : run.text) {
      if (IsInvisible(code)) continue;
      Char c{code, GlyphSource::Box, CharKind::Glyph, 0.f, 0.f, color};
      if (code == U'\n') {
        c.kind = CharKind::NewLine;
      } else if (code == kZeroWidthSpace || IsBreakingSpace(code)) {
        c.kind = CharKind::Space;
        // A tab is one space wide: interface texts do not line up in columns.
        const char32_t measured = code == U'\t' ? U' ' : code;
        if (code != kZeroWidthSpace) c.advance = fonts.Advance(fonts.SourceFor(weight, measured), measured);
      } else {
        c.source = fonts.SourceFor(weight, code);
        c.advance = fonts.Advance(c.source, code);
        const Char* before = chars.empty() ? nullptr : &chars.back();
        if (before && before->kind == CharKind::Glyph && before->source == c.source) {
          c.kerning = fonts.Kerning(c.source, before->code, code);
        }
      }
      chars.push_back(c);
    }
  }
  return chars;
}

/// Greedy: each line takes as much as fits in `maxWidth` ems, ending after a space or between CJK characters.
Breaks Break(const std::vector<Char>& chars, float maxWidth) {
  Breaks breaks;
  const int count = Count(chars);
  if (count == 0) return breaks;
  const auto add = [&](int begin, int end, float width) {
    breaks.spans.push_back({begin, end, width});
    breaks.widest = std::max(breaks.widest, width);
  };
  for (int start = 0;;) {
    // `contentEnd` and `contentWidth` stop at the last glyph; `breakAt` is where the next line
    // would start and `breakEnd` where this one would end. With "ab cd ef", 1 em a character and a
    // limit of 5, the "e" would reach 7; the last break noted has `breakEnd` 5 and `breakAt` 6, so
    // the line is "ab cd", 5 wide.
    float x = 0.f, contentWidth = 0.f, breakWidth = 0.f;
    int contentEnd = start, breakAt = -1, breakEnd = start;
    int at = start;
    bool full = false;
    for (; at < count && chars[at].kind != CharKind::NewLine; ++at) {
      const Char& c = chars[at];
      const float step = (at > start ? c.kerning : 0.f) + c.advance;
      const bool hasContent = contentEnd > start;
      if (c.kind == CharKind::Space) {
        // Spaces hang past the edge; the next line starts after them.
        x += step;
        if (hasContent) breakAt = at + 1, breakEnd = contentEnd, breakWidth = contentWidth;
        continue;
      }
      // Noted before the width test, so that a character that does not fit can itself start the
      // next line.
      if (hasContent && chars[at - 1].kind == CharKind::Glyph && CanBreakBetween(chars[at - 1].code, c.code)) {
        breakAt = at, breakEnd = contentEnd, breakWidth = contentWidth;
      }
      // A line takes at least one glyph, even one wider than the limit; otherwise `start` would
      // not move and the loop would not end.
      if (hasContent && x + step > maxWidth + kSlack) {
        full = true;
        break;
      }
      x += step;
      contentWidth = x;
      contentEnd = at + 1;
    }
    if (!full) {
      // A newline at the very end leads to one more pass that adds an empty line: "a\n" has two
      // lines.
      add(start, contentEnd, contentWidth);
      if (at == count) return breaks;
      start = at + 1;
      continue;
    }
    if (breakAt > start) {
      add(start, breakEnd, breakWidth);
      start = breakAt;
    } else {
      add(start, contentEnd, contentWidth);
      breaks.brokeWord = true;
      start = at;
    }
    while (chars[start].kind == CharKind::Space) ++start;
  }
}

/// The em in canvas units, kept to sizes that can be drawn.
float SaneSize(float size, float fallback) {
  // Replaced first, since clamping leaves NaN as it is. The result is at least 1, so a box side
  // can be divided by it.
  if (!std::isfinite(size)) size = fallback;
  return std::clamp(size, 1.f, kMaxTextSize);
}

/// A box side of zero or less sets no limit.
float Limit(float side) { return side > 0.f ? side : kNoLimit; }

class Setter {
 public:
  Setter(const TextStyle& style, Vec2 box, Fonts& fonts)
      : style(style),
        box(box),
        line(fonts.Line(style.weight)),
        spacing(std::isfinite(style.lineSpacing) ? style.lineSpacing : 1.f) {}

  float BlockHeight(int lineCount, float size) const {
    if (lineCount == 0) return 0.f;
    // The first ascent, the last descent and a skip between neighbouring lines: with 0.9, 0.2, a
    // skip of 1.2 and spacing 1, three lines at size 40 take (1.1 + 2.4) * 40 = 140.
    return (line.ascent + line.descent + (lineCount - 1) * line.lineSkip * spacing) * size;
  }

  Breaks BreakAt(const std::vector<Char>& chars, float size) const {
    // The limit in ems: a box 400 wide gives 10 at size 40 and 20 at size 20.
    return Break(chars, style.wrap ? Limit(box.x) / size : kNoLimit);
  }

  bool Fits(const Breaks& breaks, float size) const {
    return !breaks.brokeWord && breaks.widest * size <= Limit(box.x) + kSlack * size &&
           BlockHeight(Count(breaks.spans), size) <= Limit(box.y) + kSlack * size;
  }

  /// The largest whole size from the style's down to its floor at which the text fits; the floor when none does.
  float ShrunkSize(const std::vector<Char>& chars, float size) const {
    // A floor above the style's size counts as that size, so shrinking never enlarges the text.
    const float floor = std::min(SaneSize(style.minSize, size), size);
    if (Fits(BreakAt(chars, size), size)) return size;
    // A binary search over whole sizes, which counts on a text that fits at one size to fit at
    // smaller ones. From 40 down to 12 it tries 25 first, as 40 itself was tested above; a fit
    // there leaves 26 to 39 to search.
    int low = static_cast<int>(std::ceil(floor)), high = static_cast<int>(std::floor(size));
    if (high == size) --high;
    float best = floor;
    while (low <= high) {
      const int middle = (low + high) / 2;
      if (Fits(BreakAt(chars, static_cast<float>(middle)), static_cast<float>(middle))) {
        best = static_cast<float>(middle);
        low = middle + 1;
      } else {
        high = middle - 1;
      }
    }
    return best;
  }

  /// Truncating keeps the lines that fit the box's height, and unwrapped, the characters that fit its width.
  void Truncate(const std::vector<Char>& chars, Breaks& breaks, float size) const {
    int kept = Count(breaks.spans);
    while (kept > 0 && BlockHeight(kept, size) > Limit(box.y) + kSlack * size) --kept;
    breaks.spans.resize(kept);
    if (style.wrap) return;
    const float maxWidth = Limit(box.x) / size + kSlack;
    for (Span& span : breaks.spans) {
      float x = 0.f, width = 0.f;
      for (int at = span.begin; at < span.end; ++at) {
        x += (at > span.begin ? chars[at].kerning : 0.f) + chars[at].advance;
        if (x > maxWidth) {
          span.end = at;
          break;
        }
        // Spaces just before the cut are left out of the width, so they do not shift a centred or
        // right-aligned line.
        if (chars[at].kind == CharKind::Glyph) width = x;
      }
      span.width = std::min(span.width, width);
    }
  }

  float AlignedLeft(float width) const {
    switch (style.horizontal) {
      case HorizontalAlign::Left: return 0.f;
      // A line wider than the box gets a negative left and hangs out equally on both sides: (400 -
      // 500) / 2 = -50.
      case HorizontalAlign::Center: return (box.x - width) * 0.5f;
      case HorizontalAlign::Right: return box.x - width;
    }
    return 0.f;
  }

  float BlockTop(float height) const {
    // y points up, so this is the block's upper edge: a block 60 high in a box of 100 gets 100, 80
    // or 60.
    switch (style.vertical) {
      case VerticalAlign::Top: return box.y;
      case VerticalAlign::Middle: return (box.y + height) * 0.5f;
      case VerticalAlign::Bottom: return height;
    }
    return box.y;
  }

  void Place(const std::vector<Char>& chars, const Breaks& breaks, float size, std::vector<TextLine>& lines,
             std::vector<PlacedGlyph>& glyphs, Rect& bounds) const {
    const float height = BlockHeight(Count(breaks.spans), size);
    const float top = BlockTop(height);
    // Starts inside out in x, so that the first line sets both sides.
    bounds = {{kNoLimit, top - height}, {-kNoLimit, top}};
    for (const Span& span : breaks.spans) {
      // `lines` must come in empty, as its count gives each line's distance down from the first.
      TextLine placed{Count(glyphs), 0, AlignedLeft(span.width * size), span.width * size,
                      top - line.ascent * size - Count(lines) * line.lineSkip * spacing * size};
      float x = placed.left;
      for (int at = span.begin; at < span.end; ++at) {
        const Char& c = chars[at];
        if (at > span.begin) x += c.kerning * size;
        if (c.kind == CharKind::Glyph) glyphs.push_back({c.code, c.source, {x, placed.baseline}, c.color});
        x += c.advance * size;
      }
      placed.glyphCount = Count(glyphs) - placed.firstGlyph;
      bounds.min.x = std::min(bounds.min.x, placed.left);
      bounds.max.x = std::max(bounds.max.x, placed.left + placed.width);
      lines.push_back(placed);
    }
    if (lines.empty()) bounds = {};
  }

 private:
  const TextStyle& style;
  Vec2 box;
  LineMetrics line;
  float spacing;
};

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Vec2 boxSize) : style(style), boxSize(boxSize) {
  // The parameter hides the member, so the corrected box must be read through `this` from here on.
  // One side that is not finite clears both.
  if (!std::isfinite(boxSize.x) || !std::isfinite(boxSize.y)) this->boxSize = {};
  Fonts& fonts = Fonts::Get();
  const std::vector<Char> chars = Characters(text, style, fonts);
  const Setter setter(style, this->boxSize, fonts);
  const float size = SaneSize(style.size, TextStyle{}.size);

  Breaks breaks = setter.BreakAt(chars, size);
  preferredSize = {Break(chars, kNoLimit).widest * size, setter.BlockHeight(Count(breaks.spans), size)};
  fontSize = size;
  if (style.overflow == TextOverflow::Shrink) {
    fontSize = setter.ShrunkSize(chars, size);
    // A smaller size means more ems to a line, so the old breaks no longer hold.
    if (fontSize != size) breaks = setter.BreakAt(chars, fontSize);
  }
  if (style.overflow == TextOverflow::Truncate) setter.Truncate(chars, breaks, fontSize);
  setter.Place(chars, breaks, fontSize, lines, glyphs, bounds);
}

}  // namespace engine::ui
