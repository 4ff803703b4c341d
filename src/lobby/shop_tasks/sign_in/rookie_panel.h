// The novice sign-in pop-up: seven days of rewards for a new account, one claim a day, for eight days from the
// event's start. Opening it fetches the days' states and marks the event open; the first closing on a device asks
// for a rating.
#pragma once

#include <vector>

#include "lobby/shell/lobby_popup.h"

namespace engine::ui {
class Text;
}

namespace game {

class RookieRewardItem;

class RookiePanel : public LobbyPopup {
 public:
  /// How long the event lasts from its start, in milliseconds.
  static constexpr std::int64_t kEventMs = 8LL * 24 * 60 * 60 * 1000;
  /// The device preference of the rating prompt: 1 once it has been shown.
  static constexpr const char* kScorePreference = "GameScore";

  std::vector<engine::Ref<RookieRewardItem>> RookieRewardItems;
  engine::Ref<engine::ui::Text> Time;
  FIELDS_FROM(LobbyPopup, RookieRewardItems, Time)

  void OpenPanel();
  /// Lights the home tab's dots while a day waits; never puts them out.
  void RefreshRedDot();
  /// A day waits to be claimed, by the cached record.
  static bool HasClaimableDay();

  /// Days reached: the cells whose state is above 0, counted as they are filled.
  int NowCanGetDayIndex = 0;

 protected:
  void Closed() override;
  void OnHide() override;

 private:
  void Fill();
};

}  // namespace game
