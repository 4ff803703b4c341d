// The daily sign-in pop-up: a seven-day calendar with one reward a day and boxes for the days signed in
// altogether; the server keeps the counts. Its calendar and boxes come with the claims; what can be claimed is
// known now, for the home tab's red dot.
#pragma once

#include "lobby/shell/lobby_popup.h"

namespace game {

class DailyRewardPanel : public LobbyPopup {
 public:
  static constexpr int kCalendarDays = 7;

  /// Today's day waits in the calendar, or a box waits.
  static bool RedDot();

 protected:
  void Closed() override;
};

}  // namespace game
