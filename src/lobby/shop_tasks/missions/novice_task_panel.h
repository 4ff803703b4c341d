// The seven-day novice tasks pop-up: each day since the event began opens that day's page of tasks, whose points
// fill a bar of eight boxes, and a hero card shows the event's final prize. Days not yet come are locked. Opening
// it fetches the event's state and marks the event open; claims patch the cached record until the next fetch.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/tween/ease.h"
#include "lobby/shell/lobby_popup.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace game {

namespace account {
struct Novice7Task;
}
class NoviceTaskInfoItem;
class PointBoxTrack;

class NoviceTaskPanel : public LobbyPopup {
 public:
  /// The parents of the seven day tabs and of the seven day pages, in day order.
  engine::Ref<engine::Object> tabs, pages, finallyRewardTrans;
  engine::Ref<PointBoxTrack> track;
  engine::Ref<engine::ui::Text> tex_CountDown;
  std::string btnSelect = "Kit/TabSelected";
  std::string btnNotSelect = "Kit/TabUnselected";
  FIELDS_FROM(LobbyPopup, tabs, pages, finallyRewardTrans, track, tex_CountDown, btnSelect, btnNotSelect)

  /// The event lasts this long from its start.
  static constexpr int kEventSeconds = 604800;
  static constexpr int kDays = 7;
  /// No tab is selected yet.
  static constexpr int kNoTab = 100;

  void OpenPanel();
  /// Binds the day pages to the cached record, then runs `act`.
  void InitItem(engine::Action act = {});
  /// A task of day positions 0 to `unLockDay` waits, or a box does. The boxes count only once the panel has been
  /// opened.
  bool HasTaskFinish(int unLockDay);
  /// A claim added `value` points: boxes whose threshold is reached become claimable.
  void RefreshPoint(int value);
  void RefreshView();
  /// Presses a day tab as a tap would, 0 to 6.
  void OnClickBtnDownBtns(int index);

  /// The event's cached record; null before the first fetch.
  static account::Novice7Task* Event();
  /// The day position reached (whole days since the start), kept within the seven pages.
  static int DayIndex(std::int64_t startMs, std::int64_t nowMs);
  int NowUnlockDay() const { return nowUnlockDay; }
  int SelectedTab() const { return lastSelectIndex; }
  const std::vector<engine::Ref<NoviceTaskInfoItem>>& Pages();

 protected:
  void OnCreate() override;

 private:
  void FirstShow();
  void Answered();
  engine::ui::Button* Tab(int index) const;
  void TabTween(int index, float width, float seconds, engine::Ease ease, bool select, bool enable);

  std::vector<engine::Ref<engine::ui::Button>> tabButtons;
  std::vector<engine::Ref<NoviceTaskInfoItem>> dayPages;
  bool pagesFound = false;
  bool shownOnce = false;
  int lastSelectIndex = kNoTab;
  int nowUnlockDay = 0;
  /// The boxes' states as the last open found them.
  std::vector<int> rewardGet;
};

}  // namespace game
