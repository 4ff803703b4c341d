/*
 * Computes the checksum one byte at a time from a table built at compile time. Memory and file
 * input go through the same `Feed`, so equal bytes give equal values either way.
 */
#include "foundation/utility/crc32.h"

#include <array>
#include <fstream>

#include "engine/core/error.h"

namespace game {
namespace {

constexpr std::uint32_t kPolynomial = 0x04C11DB7;
constexpr std::uint32_t kStart = 0xFFFFFFFF;
constexpr std::size_t kFileBlock = 65536;

// Entry 1 starts as 0x01000000, reaches the top bit after seven shifts, and the eighth leaves the
// polynomial 0x04C11DB7.
constexpr std::array<std::uint32_t, 256> MakeTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t byte = 0; byte < 256; ++byte) {
    std::uint32_t crc = byte << 24;
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 0x80000000u) ? (crc << 1) ^ kPolynomial : crc << 1;
    table[byte] = crc;
  }
  return table;
}

constexpr std::array<std::uint32_t, 256> kTable = MakeTable();

// Takes and returns the running value, so input may be split anywhere.
std::uint32_t Feed(std::uint32_t crc, std::string_view bytes) {
  for (char byte : bytes) crc = kTable[(crc >> 24) ^ static_cast<unsigned char>(byte)] ^ (crc << 8);
  return crc;
}

}  // namespace

std::uint32_t CRC32::GetCRC32(std::string_view bytes) { return Feed(kStart, bytes); }

std::uint32_t CRC32::GetCRC32FromFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) engine::Fail("cannot read {}", path);
  std::uint32_t crc = kStart;
  std::array<char, kFileBlock> block;
  // The last, shorter block makes `read` fail but still leaves a count, so the count is tested
  // too.
  while (file.read(block.data(), block.size()) || file.gcount() > 0) {
    crc = Feed(crc, std::string_view(block.data(), static_cast<std::size_t>(file.gcount())));
  }
  return crc;
}

}  // namespace game
