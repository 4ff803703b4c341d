// The holder of the one account model and of the counter every analytics event reports.
#pragma once

#include <memory>

namespace game {

class PlayerData;

class GameData {
 public:
  /// Made once at start-up by `GameEntry::Entry`, never replaced.
  static std::unique_ptr<game::PlayerData> PlayerData;
  /// Reported as "level_int"; set from the event-tracking answer.
  static inline int level_int = 0;
};

}  // namespace game
