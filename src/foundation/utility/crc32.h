// CRC-32/MPEG-2 checksums of bytes and files: polynomial 0x04C11DB7, most significant bit first, starting from
// 0xFFFFFFFF with no final inversion. The nine digits "123456789" give 0x0376E6E7.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

class CRC32 {
 public:
  static std::uint32_t GetCRC32(std::string_view bytes);
  /// Reads the file in blocks. A file that cannot be read throws an engine error.
  static std::uint32_t GetCRC32FromFile(const std::string& path);
};

}  // namespace game
