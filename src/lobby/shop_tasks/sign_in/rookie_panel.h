// The novice sign-in pop-up: seven days of rewards for a new account, one claim a day, while the event lasts. Opening
// it fetches the days' states and marks the event open; its day cells come with the claims.
#pragma once

#include "lobby/shell/lobby_popup.h"

namespace game {

class RookiePanel : public LobbyPopup {
 public:
  void OpenPanel();
  /// A day waits to be claimed, by the cached record.
  static bool HasClaimableDay();
};

}  // namespace game
