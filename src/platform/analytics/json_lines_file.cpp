#include "platform/analytics/json_lines_file.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/core/log.h"

namespace platform::analytics {

void JsonLinesFile::Append(const std::string& line) {
  if (path.empty()) return;
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (!error && size + line.size() + 1 > maxBytes) std::filesystem::rename(path, path + ".1", error);
  std::ofstream file(path, std::ios::app | std::ios::binary);
  file << line << '\n';
  if (!file) engine::LogWarning("analytics: cannot write " + path);
}

}  // namespace platform::analytics
