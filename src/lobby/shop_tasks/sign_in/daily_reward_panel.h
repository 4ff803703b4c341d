// The daily sign-in pop-up: a seven-day calendar with one reward a day and boxes for the days signed in
// altogether; the server keeps the counts and decides what a claim pays. The calendar and the boxes show the cached
// record, which only the claims' answers change.
#pragma once

#include <vector>

#include "lobby/shell/lobby_popup.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class DailyBoxItem;
class DayRewardItem;

class DailyRewardPanel : public LobbyPopup {
 public:
  static constexpr int kCalendarDays = 7;
  /// The cumulative bar fills once every this many days.
  static constexpr int kBarDays = 10;

  engine::Ref<engine::ui::Text> text_dayValue;
  engine::Ref<engine::ui::Image> img_bar;
  std::vector<engine::Ref<DailyBoxItem>> dailyBoxItems;
  std::vector<engine::Ref<DayRewardItem>> DayRewardItems;
  FIELDS_FROM(LobbyPopup, text_dayValue, img_bar, dailyBoxItems, DayRewardItems)

  void OpenPanel();
  /// Boxes, day cells, the counter and the bar from the cached record.
  void RefreshTopSignInDay();

  /// Today's day waits in the calendar, or a box waits.
  static bool RedDot();

 protected:
  void Closed() override;
};

}  // namespace game
