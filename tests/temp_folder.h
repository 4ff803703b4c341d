// A folder of one test's own under the system's temporary folder. Its name is made unique by the system, so that
// neither a test running beside it nor a folder left behind by an earlier run, perhaps another user's, can be
// taken for it.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace testing_support {

/// Makes the folder, empty, and returns its path; throws when the system cannot.
inline std::filesystem::path MakeTempFolder(std::string_view prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder for " + pattern);
  return pattern;
}

}  // namespace testing_support
