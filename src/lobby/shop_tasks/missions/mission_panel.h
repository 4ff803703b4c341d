// The missions pop-up: daily and weekly missions with their activity boxes, and achievements, all kept by the
// server. Its rows come with the claims; what can be claimed is read from the cached record now, for the home tab.
#pragma once

#include "engine/core/callback.h"
#include "lobby/shell/lobby_popup.h"

namespace game {

class MissionPanel : public LobbyPopup {
 public:
  /// Binds the rows to the cached record, then runs `action`.
  void Refresh(engine::Action action = {});
  /// A mission, an activity box of a period with missions, or an achievement waits to be claimed.
  static bool HasRedPoint();

 protected:
  void Closed() override;
};

}  // namespace game
