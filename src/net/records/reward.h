// The one change of currencies and items that every granting answer carries; lobby code also builds it to show
// rewards. The eight amounts are added; 0 means nothing of that kind.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/fields.h"
#include "net/records/backpack.h"

namespace game::account {

struct Reward {
  int gold = 0;
  /// Gems.
  int diamond = 0;
  int energy = 0;
  /// Account experience.
  int exp = 0;
  /// Revive coins.
  int resurrection = 0;
  /// The talent currency.
  int gene = 0;
  /// Keys of the white chest.
  int whiteSheepKey = 0;
  /// Keys of the black chest.
  int blackSheepKey = 0;
  /// Items granted or changed. Absent means the same as empty.
  std::optional<std::vector<Backpack>> backpack;
  FIELDS(gold, diamond, energy, exp, resurrection, gene, whiteSheepKey, blackSheepKey, backpack)
};

}  // namespace game::account
