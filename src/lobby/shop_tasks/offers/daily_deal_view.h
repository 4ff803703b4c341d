// The daily deals view: packs renewed daily, weekly and monthly on three tabs, each tab with the time to its
// renewal, and on the daily tab a bar of seven boxes that open as the server's count of days reaches their
// thresholds. Every home-tab show rebinds it to the cached record, which the claims patch.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "lobby/shell/lobby_side_view.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class DailyDealItem;

class DailyDealView : public LobbySideView {
 public:
  static constexpr int kBoxes = 7;
  /// The box track's row of `static_mission_reward`, and its mission type.
  static constexpr int kTrackRow = 4;
  static constexpr const char* kTrackMission = "101";

  std::vector<engine::Ref<DailyDealItem>> DailyItems, WeeklyItems, MonthlyItems;
  engine::Ref<engine::Object> DailyRoot, WeeklyRoot, MonthlyRoot, Reward;
  engine::Ref<engine::ui::Button> btn_Daily, btn_Weekly, btn_Monthly;
  std::vector<engine::Ref<engine::ui::Button>> btn_Reward;
  engine::Ref<engine::ui::Text> tex_Total, tex_Title, tex_Time;
  engine::Ref<engine::ui::Image> img_Bar;
  /// The tab buttons' pictures.
  std::string select, unSelect;
  FIELDS_FROM(LobbySideView, DailyItems, WeeklyItems, MonthlyItems, DailyRoot, WeeklyRoot, MonthlyRoot, Reward,
              btn_Daily, btn_Weekly, btn_Monthly, btn_Reward, tex_Total, tex_Title, tex_Time, img_Bar, select, unSelect)

  /// Binds the cells and the days bar to the cached record, then runs `act`.
  void Init(engine::Action act = {});
  void RefreshView();
  /// Shows one tab: 1 daily, 2 weekly, 3 monthly.
  void HideAndShow(int type);
  /// The first pack of the daily, weekly or monthly list can still be taken for a video.
  static bool HasFree();

  /// The bar's fill for a count of days over the thresholds.
  static float BarFill(int count, const std::vector<int>& thresholds);
  /// Seconds from `nowMs` to the renewal of a tab.
  static int SecondsToRenewal(int type, std::int64_t nowMs);

 protected:
  void OnCreate() override;
  void OnShow() override;
  void Left() override;

 private:
  void OnClickBtnReward(int index);
  std::vector<engine::Ref<DailyDealItem>>& Items(int type);
  /// The record's box states, or null.
  static std::vector<int>* BoxStates();

  int buyCount = 0;
  std::vector<int> thresholds;
  std::vector<int> groups;
  std::vector<std::unique_ptr<LobbyRequest>> boxPresses;
};

}  // namespace game
