// The growth fund view: three tracks of rewards for account levels reached, the first open to all, the other two
// while the account's record lists them. Its tracks come with the claims; whether an entry waits is read from the
// cached record now, for the home tab's button.
#pragma once

#include "lobby/shell/lobby_side_view.h"

namespace game {

class GrowthFundView : public LobbySideView {
 public:
  /// An entry of the first track, or of an open second or third track, waits to be claimed.
  static bool CanGetRewards();
};

}  // namespace game
