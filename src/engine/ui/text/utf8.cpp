#include "engine/ui/text/utf8.h"

#include <algorithm>
#include <cstdint>

namespace engine::ui {
namespace {

constexpr bool IsContinuation(std::uint8_t byte) { return (byte & 0xC0) == 0x80; }

/// The length a lead byte announces and the bits it carries; zero for a byte that cannot start a sequence.
struct Lead {
  int length;
  char32_t bits;
};

constexpr Lead ReadLead(std::uint8_t byte) {
  if (byte < 0x80) return {1, byte};
  if ((byte & 0xE0) == 0xC0) return {2, byte & 0x1Fu};
  if ((byte & 0xF0) == 0xE0) return {3, byte & 0x0Fu};
  if ((byte & 0xF8) == 0xF0) return {4, byte & 0x07u};
  return {0, 0};
}

/// The smallest code point that needs each length, so that overlong forms are refused.
constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};

constexpr bool IsScalar(char32_t code) { return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF); }

}  // namespace

std::u32string DecodeUtf8(std::string_view text, std::size_t maxCodePoints) {
  std::u32string codes;
  codes.reserve(std::min(text.size(), maxCodePoints));
  std::size_t at = 0;
  while (at < text.size() && codes.size() < maxCodePoints) {
    const Lead lead = ReadLead(static_cast<std::uint8_t>(text[at]));
    if (lead.length == 0) {
      codes.push_back(kReplacementCharacter);
      ++at;
      continue;
    }
    char32_t code = lead.bits;
    int read = 1;
    while (read < lead.length && at + read < text.size() &&
           IsContinuation(static_cast<std::uint8_t>(text[at + read]))) {
      code = code << 6 | (static_cast<std::uint8_t>(text[at + read]) & 0x3Fu);
      ++read;
    }
    // A short sequence is one bad character; the byte that cut it off starts the next.
    const bool whole = read == lead.length;
    codes.push_back(whole && code >= kSmallest[lead.length] && IsScalar(code) ? code : kReplacementCharacter);
    at += read;
  }
  return codes;
}

}  // namespace engine::ui
