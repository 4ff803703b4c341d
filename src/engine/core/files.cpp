/*
 * Reads and writes whole files. A read asks for the size first and then takes exactly that many
 * bytes. A write fills a draft beside the target and renames it over the target only after the
 * last step has succeeded.
 */
#include "engine/core/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/core/error.h"

namespace engine {
namespace {

bool WriteAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    // The system may take only part of the bytes: if 4 of 10 go out, the next round offers the
    // other 6. An interrupted call is simply repeated.
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

std::optional<std::string> TryReadFile(const std::string& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

std::string ReadFile(const std::string& path) {
  if (std::optional<std::string> bytes = TryReadFile(path)) return std::move(*bytes);
  Fail("cannot read {}", path);
}

void WriteFile(const std::string& path, std::string_view bytes, bool shared) {
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);

  const std::string draft = path + ".new";
  const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, shared ? 0644 : 0600);
  if (file < 0) Fail("cannot write {}: {}", path, std::strerror(errno));
  // Shared files are build output, which need not survive a power cut.
  const bool written = WriteAll(file, bytes) && (shared || fdatasync(file) == 0);
  // The close comes first so that it runs even after a failed write. The rename comes last,
  // leaving the old file intact on any failure.
  if (close(file) != 0 || !written || std::rename(draft.c_str(), path.c_str()) != 0) {
    // Kept before `unlink`, which may set `errno` itself.
    const int cause = errno;
    unlink(draft.c_str());
    Fail("cannot write {}: {}", path, std::strerror(cause));
  }
}

}  // namespace engine
