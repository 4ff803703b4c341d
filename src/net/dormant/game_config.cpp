/*
 * Tells whether the optional configuration file exists as a regular file; a folder of that name
 * does not count.
 */
#include "net/dormant/game_config.h"

#include <filesystem>

namespace net::dormant {

bool GameConfig::isExistConfig() {
  std::error_code ignored;
  // This overload reports errors through the code instead of throwing, so a path that cannot be
  // examined counts as no file.
  return std::filesystem::is_regular_file(gameConfigPath(), ignored);
}

}  // namespace net::dormant
