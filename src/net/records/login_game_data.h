// The game part of the login answer: level, progress, everything owned and the talents.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/fields.h"
#include "net/records/backpack.h"
#include "net/records/level_data.h"
#include "net/records/talent.h"

namespace game::account {

struct LoginGameData {
  /// The account level.
  int lv = 0;
  /// Experience within the level.
  int exp = 0;
  /// The highest story level unlocked.
  int level = 0;
  std::optional<std::vector<LevelData>> levelData;
  /// Not read by the client.
  int patrol = 0;
  /// Heroes, equipment, blueprint stocks and experience bottles.
  std::optional<std::vector<Backpack>> backpack;
  std::optional<Talent> talent;
  /// Revive coins held.
  int resurrection = 0;
  /// The lobby systems unlocked so far.
  std::optional<std::vector<int>> systemUnlock;
  FIELDS(lv, exp, level, levelData, patrol, backpack, talent, resurrection, systemUnlock)
};

}  // namespace game::account
