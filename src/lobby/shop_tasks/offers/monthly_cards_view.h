// The month cards view: the standard and the advanced card, each with its privileges and a daily gem award while it
// is held. The cards' faces come with the claims; whether a held card's award waits today is read from the cached
// record now, for the home tab.
#pragma once

#include "lobby/shell/lobby_side_view.h"

namespace game {

class MonthlyCardsView : public LobbySideView {
 public:
  /// A held card's award of today has not been taken.
  static bool HasDailyReward();
};

}  // namespace game
