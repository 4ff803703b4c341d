// A file of JSON lines that never grows past its bound: the line that would pass it first moves the file aside.
#pragma once

#include <cstddef>
#include <string>

namespace platform::analytics {

class JsonLinesFile {
 public:
  /// An empty path writes nothing.
  JsonLinesFile(std::string path, std::size_t maxBytes) : path(std::move(path)), maxBytes(maxBytes) {}
  void Append(const std::string& line);

 private:
  std::string path;
  std::size_t maxBytes;
};

}  // namespace platform::analytics
