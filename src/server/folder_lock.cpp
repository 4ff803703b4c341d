#include "server/folder_lock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace server {

std::unique_ptr<FolderLock> FolderLock::Take(const std::string& folder, std::string& error) {
  const std::string path = folder + "/server.lock";
  const int file = ::open(path.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
  if (file < 0) {
    error = fmt::format("cannot open {}: {}", path, std::strerror(errno));
    return nullptr;
  }
  // A lock of the open file, not of the process: a second server inside the same process is kept off too, and
  // the system drops the lock of a killed one.
  if (::flock(file, LOCK_EX | LOCK_NB) != 0) {
    const int reason = errno;
    ::close(file);
    error = reason == EWOULDBLOCK
                ? fmt::format("another game or server is using the data folder {}: close it first", folder)
                : fmt::format("cannot lock {}: {}", path, std::strerror(reason));
    return nullptr;
  }
  return std::unique_ptr<FolderLock>(new FolderLock(file));
}

FolderLock::~FolderLock() { ::close(file); }

}  // namespace server
