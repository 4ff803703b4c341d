// The seven-day novice tasks pop-up: each day since the event began opens that day's tasks, whose points fill a bar
// of eight boxes. Opening it fetches the event's state and marks the event open; its day pages come with the
// claims. What can be claimed is read from the cached record, for the home tab.
#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "lobby/shell/lobby_popup.h"

namespace game {

class NoviceTaskPanel : public LobbyPopup {
 public:
  /// The event lasts this long from its start.
  static constexpr int kEventSeconds = 604800;

  void OpenPanel();
  /// Binds the day pages to the cached record, then runs `act`.
  void InitItem(engine::Action act = {});
  /// A task of day positions 0 to `unLockDay` (the whole days since the start) waits, or a box does. The boxes
  /// count only once the panel has been opened.
  bool HasTaskFinish(int unLockDay) const;

 private:
  /// The boxes' states as the last open found them.
  std::vector<int> rewardGet;
};

}  // namespace game
