// Gzip streams (RFC 1952) of byte strings, and their Base64 forms. A corrupt stream throws an engine error.
#pragma once

#include <string>
#include <string_view>

namespace game {

class GZipUtils {
 public:
  /// Empty input gives an empty result.
  static std::string UnGZip(std::string_view bytes);

  // Nothing in the game calls these yet.

  /// The complete gzip stream of the bytes; empty input gives an empty result.
  static std::string GZip(std::string_view bytes);
  static std::string GZipWithBase64Encode(std::string_view text);
  /// Only decodes the Base64 text: the bytes are not decompressed.
  static std::string Base64DecodeWithUnGZip(std::string_view text);
};

}  // namespace game
