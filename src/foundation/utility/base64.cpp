/*
 * Converts bytes to Base64 text and back through a 24-bit group, which holds either three bytes or
 * four six-bit values. Both directions use the same alphabet string, where a character's position
 * is its value.
 */
#include "foundation/utility/base64.h"

#include <cstdint>

#include "engine/core/error.h"

namespace game {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int SextetOf(char c) {
  const std::size_t at = kAlphabet.find(c);
  if (at == kAlphabet.npos) engine::Fail("'{}' is not a Base64 character", c);
  return static_cast<int>(at);
}

}  // namespace

// Two bytes "Ma" make the group 0x4D6100, whose sextets 19, 22 and 4 give "TWE", and one '=' fills
// the quad.
std::string Base64Encode(std::string_view bytes) {
  std::string text;
  for (std::size_t at = 0; at < bytes.size(); at += 3) {
    const std::size_t left = bytes.size() - at;
    std::uint32_t group = static_cast<unsigned char>(bytes[at]) << 16;
    if (left > 1) group |= static_cast<unsigned char>(bytes[at + 1]) << 8;
    if (left > 2) group |= static_cast<unsigned char>(bytes[at + 2]);
    // `left` bytes need `left` + 1 characters, hence `i <= left`.
    for (std::size_t i = 0; i < 4; ++i) text += i <= left ? kAlphabet[(group >> (18 - 6 * i)) & 63] : '=';
  }
  return text;
}

std::string Base64Decode(std::string_view text) {
  if (text.size() % 4 != 0) engine::Fail("a Base64 text of {} characters is cut short", text.size());
  std::string bytes;
  for (std::size_t at = 0; at < text.size(); at += 4) {
    const std::string_view quad = text.substr(at, 4);
    const std::size_t padding = quad.ends_with("==") ? 2 : quad.ends_with('=') ? 1 : 0;
    // Only the last quad may be padded, because a shorter group in the middle would shift what
    // follows.
    if (padding > 0 && at + 4 != text.size()) engine::Fail("Base64 padding stands before the end");
    std::uint32_t group = 0;
    // Padding counts as zero bits. A '=' anywhere else reaches `SextetOf` and throws.
    for (std::size_t i = 0; i < 4; ++i) group = group << 6 | (i < 4 - padding ? SextetOf(quad[i]) : 0);
    for (std::size_t i = 0; i < 3 - padding; ++i) bytes += static_cast<char>((group >> (16 - 8 * i)) & 0xff);
  }
  return bytes;
}

}  // namespace game
