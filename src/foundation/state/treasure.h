// An artifact in the battle loadout.
#pragma once

#include <string>

namespace game {

struct Treasure {
  /// The key of the artifact's current-level row in `static_artifact_data`.
  int Id = 0;
  int Level = 0;
  /// 1 for a weapon artifact (its id begins with "W"), 2 for a buff artifact.
  int Type = 0;
  /// The artifact id.
  std::string CharId;
};

}  // namespace game
