// Keeps a second game or server off a data folder that one is using: two writers would each believe their own books.
#pragma once

#include <memory>
#include <string>

namespace server {

class FolderLock {
 public:
  /// Null when another process, or another server of this one, holds the folder; `error` then says so.
  static std::unique_ptr<FolderLock> Take(const std::string& folder, std::string& error);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  explicit FolderLock(int file) : file(file) {}
  int file;
};

}  // namespace server
