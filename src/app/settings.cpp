/*
 * Finds the player's data folder from the environment and readies a folder by writing a real file
 * in it. Both functions return an optional, with opposite senses: empty is failure from the first,
 * success from the second.
 */
#include "app/settings.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/files.h"
#include "fmt/core.h"

namespace app {

std::optional<std::string> DefaultDataFolder() {
  // A variable that is set but empty counts as unset.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::string(data) + "/hordefall";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/hordefall";
  return std::nullopt;
}

std::optional<std::string> PrepareDataFolder(const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code error;
  // A folder that already exists is no error here.
  fs::create_directories(folder, error);
  const std::string probe = folder + "/.writable";
  if (!error) {
    chmod(folder.c_str(), S_IRWXU);
    try {
      engine::WriteFile(probe, "");
      fs::remove(probe, error);
      return std::nullopt;
    } catch (const std::exception&) {
    }
  }
  return fmt::format("cannot write the data folder {}: choose another with --data-dir", folder);
}

}  // namespace app
