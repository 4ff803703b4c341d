/*
 * Picks one chest's state digit out of a level's box text.
 */
#include "net/records/level_data.h"

namespace game::account {

std::optional<ChestState> ChestStateOf(const LevelData& level, int chest) {
  if (!level.box || chest < 0 || chest > 2) return std::nullopt;
  const std::size_t at = static_cast<std::size_t>(chest) * 2 + 1;
  // A short text such as "[0]" has 3 characters, so chest 1, at 3, yields nothing.
  if (at >= level.box->size()) return std::nullopt;
  const char state = (*level.box)[at];
  if (state < '0' || state > '2') return std::nullopt;
  return static_cast<ChestState>(state - '0');
}

}  // namespace game::account
