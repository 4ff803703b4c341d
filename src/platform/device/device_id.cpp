#include "platform/device/device_id.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace platform::device {
namespace {

// An id is this many random 32-bit words, written as eight hexadecimal digits each.
constexpr int kIdWords = 4;
constexpr std::size_t kIdDigits = kIdWords * 8;

}  // namespace

std::string DeviceId(const std::string& folder) {
  const std::filesystem::path path = std::filesystem::path(folder) / "device_id";
  std::string id;
  if (std::ifstream in(path); in >> id && id.size() == kIdDigits) return id;
  // An install's identity, not part of a run: it comes from the system, never from the game's seeded source.
  std::random_device source;
  id.clear();
  for (int i = 0; i < kIdWords; ++i) id += fmt::format("{:08x}", source());
  std::ofstream(path, std::ios::trunc) << id << '\n';
  return id;
}

}  // namespace platform::device
