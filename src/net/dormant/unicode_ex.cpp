/*
 * Copies a text while turning each complete escape into the UTF-8 bytes of its character. UnEscape
 * walks the text once and lets IsEscapeAt check an escape before UnEscapeToChar reads its digits,
 * so a malformed one is copied and never reaches the failing path. Two escapes that form a
 * surrogate pair are joined into one code before AppendUtf8 writes it.
 */
#include "net/dormant/unicode_ex.h"

#include <cctype>

#include "engine/core/error.h"

namespace net::dormant {

namespace {

constexpr std::size_t kEscapeLength = 6;
constexpr std::size_t kDigits = 4;
// An escape holds one UTF-16 unit: a character past the first 65536 is a high and a low surrogate escaped apart.
constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr char32_t kSurrogateEnd = 0xE000;
constexpr char32_t kReplacement = 0xFFFD;

bool IsHigh(char32_t unit) { return unit >= kHighSurrogate && unit < kLowSurrogate; }
bool IsLow(char32_t unit) { return unit >= kLowSurrogate && unit < kSurrogateEnd; }

// The ranges give one to four bytes: 0x20AC falls in the third and becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out.push_back(static_cast<char>(code));
  } else if (code < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (code >> 6)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else if (code < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (code >> 12)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (code >> 18)));
    out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  }
}

bool IsEscapeAt(std::string_view text, std::size_t index) {
  // The length is tested first, so the reads up to index + 5 stay inside the text; an index at the
  // very end gives false.
  if (index + kEscapeLength > text.size() || text[index] != '\\' || text[index + 1] != 'u') return false;
  for (std::size_t i = 2; i < kEscapeLength; ++i) {
    if (!UnicodeEx::IsHexChar(text[index + i])) return false;
  }
  return true;
}

}  // namespace

std::optional<std::string> UnicodeEx::UnEscape(const std::optional<std::string>& text) {
  if (!text || text->size() <= 3) return text;
  std::string out;
  out.reserve(text->size());
  for (std::size_t i = 0; i < text->size();) {
    if (IsEscapeAt(*text, i)) {
      char32_t code = UnEscapeToChar(*text, i + 2);
      i += kEscapeLength;
      // The index already stands past the first escape here. If what follows is no low surrogate,
      // it is left for the next round and only the lone half is replaced.
      if (IsHigh(code) && IsEscapeAt(*text, i) && IsLow(UnEscapeToChar(*text, i + 2))) {
        // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
        code = 0x10000 + ((code - kHighSurrogate) << 10) + (UnEscapeToChar(*text, i + 2) - kLowSurrogate);
        i += kEscapeLength;
      } else if (IsHigh(code) || IsLow(code)) {
        // Half a pair is no character that UTF-8 can hold.
        code = kReplacement;
      }
      AppendUtf8(out, code);
    } else {
      out.push_back((*text)[i++]);
    }
  }
  return out;
}

char32_t UnicodeEx::UnEscapeToChar(std::string_view text, std::size_t index) {
  if (index + kDigits > text.size()) engine::Fail("format error");
  char32_t code = 0;
  for (std::size_t i = 0; i < kDigits; ++i) {
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF.
    const char ch = static_cast<char>(std::tolower(static_cast<unsigned char>(text[index + i])));
    int digit = 0;
    if (ch >= '0' && ch <= '9') {
      digit = ch - '0';
    } else if (ch >= 'a' && ch <= 'f') {
      digit = ch - 'a' + 10;
    } else {
      engine::Fail("format error");
    }
    code = code * 16 + static_cast<char32_t>(digit);
  }
  return code;
}

bool UnicodeEx::IsHexChar(char ch) {
  return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F');
}

}  // namespace net::dormant
