// Checksums of bytes and files in the forms that callers compare: the value, or eight lower-case hex digits.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/callback.h"

namespace game {

class CRCHelper {
 public:
  static std::uint32_t GetCrc32Value(std::string_view bytes);
  static std::uint32_t GetCrc32ValueFromFile(const std::string& path);
  static std::string GetCrc32X8(std::string_view bytes);
  static std::string GetCrc32FromFileX8(const std::string& path);
  /// Runs the action that matches, when it is given, and says whether the file's checksum is `crc`.
  static bool CompareFileCRC(const std::string& filePath, std::uint32_t crc, const engine::Action& SameAction = {},
                             const engine::Action& DiffAction = {});
  static bool CompareFileAndFileCRC(const std::string& path1, const std::string& path2,
                                    const engine::Action& SameAction = {}, const engine::Action& DiffAction = {});
  /// Logs both files' checksums.
  static void LogConfigCRC(const std::string& path1, const std::string& path2);
};

}  // namespace game
