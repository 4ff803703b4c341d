// The missions pop-up: daily and weekly missions, each tab with its track of activity boxes, and achievements, all
// kept by the server. Its rows are placed in the scene and rebound to the cached record by every refresh; within
// a tab they sit in three containers by state: not done, done, claimed.
#pragma once

#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "lobby/shell/lobby_popup.h"
#include "lobby/shell/lobby_request.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace game {

class AchievementItem;
class MissionItem;
class PointBoxTrack;

class MissionPanel : public LobbyPopup {
 public:
  engine::Ref<engine::ui::Button> btn_daily, btn_weekly, button_Ach, btn_close;
  engine::Ref<engine::Object> info1Trans, info2Trans, info3Trans;
  engine::Ref<engine::Object> dailyContent, weeklyContent, achContent, achPool;
  engine::Ref<PointBoxTrack> dailyTrack, weeklyTrack;
  engine::Ref<engine::ui::Text> tex_dailyCountDown, tex_weeklyCountDown;
  FIELDS_FROM(LobbyPopup, btn_daily, btn_weekly, button_Ach, btn_close, info1Trans, info2Trans, info3Trans,
              dailyContent, weeklyContent, achContent, achPool, dailyTrack, weeklyTrack, tex_dailyCountDown,
              tex_weeklyCountDown)

  /// Row spacing within a container, and what a tab's content adds below its three containers.
  static constexpr float kRowSpacing = 7.f;
  static constexpr float kContentMargin = 20.f;

  /// Binds every row to its table row and the cached record, binds the go buttons, then runs `action`.
  void Refresh(engine::Action action = {});
  void OpenPanel();
  /// A mission, an activity box of a period with missions, or an achievement waits to be claimed.
  static bool HasRedPoint();
  /// Binds `button` to the go target `id` ("1" close, "2" gold challenge, "5" heroes, "7" energy, "8" reload);
  /// `obj`, when given, is hidden in place of the missions panel.
  static void GoTo(const std::string& id, engine::Ref<engine::ui::Button> button, engine::Ref<engine::Object> obj);
  /// The container of a state (0 not done, 1 done, 2 claimed) of a tab (1 daily, 2 weekly, else achievements).
  engine::Object* GetTrans(int status, int type) const;

  /// Used by the rows.
  void RefreshPoint(int type);
  void RefreshItem();
  void RefreshView();
  void RefreshRedPoint(int tab);

  const std::vector<engine::Ref<MissionItem>>& DailyItems();
  const std::vector<engine::Ref<MissionItem>>& WeeklyItems();
  const std::vector<engine::Ref<AchievementItem>>& AchItems();
  int Shown() const { return lastClick; }
  /// Presses a tab as a tap would: 1 daily, 2 weekly, 3 achievements.
  void PressTab(int tab);

 protected:
  void OnCreate() override;
  void Closed() override;

 private:
  void BindAchievements();
  void MoveItem();
  void HideAndShow(int tab);
  engine::ui::Button* TabButton(int tab) const;
  bool TabWaits(int tab) const;
  void Countdowns();

  std::vector<engine::Ref<MissionItem>> dailyItems, weeklyItems;
  std::vector<engine::Ref<AchievementItem>> achItems;
  bool rowsFound = false;
  int lastClick = 0;
};

}  // namespace game
