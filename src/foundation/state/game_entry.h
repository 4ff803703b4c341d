// The last start-up step: the account model, built from the server answers that login has kept.
#pragma once

#include "engine/core/callback.h"

namespace game {

class GameEntry {
 public:
  /// Makes `GameData::PlayerData`, fills it, then runs `action`.
  static void Entry(engine::Action action);
};

}  // namespace game
