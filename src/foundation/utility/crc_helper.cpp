/*
 * Wraps the CRC32 class for callers that want a value, hex text, or a comparison that runs one of
 * two actions.
 */
#include "foundation/utility/crc_helper.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "foundation/utility/crc32.h"

namespace game {
namespace {

// Calls exactly one action, before the result is returned. Whether the action is empty is not
// tested here.
bool Matched(bool same, const engine::Action& SameAction, const engine::Action& DiffAction) {
  same ? SameAction() : DiffAction();
  return same;
}

}  // namespace

std::uint32_t CRCHelper::GetCrc32Value(std::string_view bytes) { return CRC32::GetCRC32(bytes); }

std::uint32_t CRCHelper::GetCrc32ValueFromFile(const std::string& path) { return CRC32::GetCRC32FromFile(path); }

// Padded to eight digits, so 0x0376E6E7 becomes "0376e6e7" and texts can be compared directly.
std::string CRCHelper::GetCrc32X8(std::string_view bytes) { return fmt::format("{:08x}", GetCrc32Value(bytes)); }

std::string CRCHelper::GetCrc32FromFileX8(const std::string& path) {
  return fmt::format("{:08x}", GetCrc32ValueFromFile(path));
}

// The file is read first, so an unreadable one throws before either action runs.
bool CRCHelper::CompareFileCRC(const std::string& filePath, std::uint32_t crc, const engine::Action& SameAction,
                               const engine::Action& DiffAction) {
  return Matched(GetCrc32ValueFromFile(filePath) == crc, SameAction, DiffAction);
}

// Reads both files to the end and compares checksums, not contents.
bool CRCHelper::CompareFileAndFileCRC(const std::string& path1, const std::string& path2,
                                      const engine::Action& SameAction, const engine::Action& DiffAction) {
  return Matched(GetCrc32ValueFromFile(path1) == GetCrc32ValueFromFile(path2), SameAction, DiffAction);
}

void CRCHelper::LogConfigCRC(const std::string& path1, const std::string& path2) {
  engine::LogInfo(fmt::format("{}: {}, {}: {}", path1, GetCrc32FromFileX8(path1), path2, GetCrc32FromFileX8(path2)));
}

}  // namespace game
