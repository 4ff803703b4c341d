// Turns backslash-u escapes (a backslash, the letter u and four hexadecimal digits) back into characters.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace net::dormant {

class UnicodeEx {
 public:
  /// None stays none, and a text of three characters or fewer is kept. Each complete escape becomes its character
  /// in UTF-8, a surrogate pair of escapes one character and half a pair U+FFFD; an escape cut short or holding a
  /// non-hexadecimal digit is copied as it stands.
  static std::optional<std::string> UnEscape(const std::optional<std::string>& text);
  /// The four hexadecimal digits at `index`, the last the lowest; fails with "format error" on any other character.
  static char32_t UnEscapeToChar(std::string_view text, std::size_t index);
  static bool IsHexChar(char ch);
};

}  // namespace net::dormant
