// An artifact in the battle loadout.
#pragma once

#include <string>

namespace game {

struct Treasure {
  /// The key of the artifact's current-level row in `static_artifact_data`.
  int Id = 0;
  int Level = 0;
  static constexpr int kWeapon = 1;
  static constexpr int kBuff = 2;
  /// `kWeapon` for a weapon artifact (its id begins with "W"), else `kBuff`.
  int Type = 0;
  /// The artifact id.
  std::string CharId;
};

}  // namespace game
