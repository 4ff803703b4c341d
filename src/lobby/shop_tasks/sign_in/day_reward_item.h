// One day of the daily sign-in calendar: its reward icons, a claim button on today's day and the claimed marks on
// the days taken. The icons are built once per lobby; the marks follow the cached calendar.
#pragma once

#include <vector>

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "lobby/shell/lobby_request.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace game {

class RwardItem;

class DayRewardItem : public engine::Behaviour {
 public:
  /// The calendar's last day, which shows the next row's group until the first week is over.
  static constexpr int kLastDay = 7;

  engine::Ref<engine::ui::Button> btn_click;
  engine::Ref<engine::Object> trans_rewardRoot, trans_tipGet, trans_GetMask;
  /// The icons under `trans_rewardRoot`, filled in order.
  std::vector<engine::Ref<RwardItem>> rewards;
  /// Where a hero of the day's group stands as its card; without it, the card goes among the icons.
  engine::Ref<engine::Object> trans_heroRoot;
  /// "Day n".
  engine::Ref<engine::ui::Text> text_title;
  /// 1..7, set in the scene.
  int DayIndex = 1;
  FIELDS(btn_click, trans_rewardRoot, trans_tipGet, trans_GetMask, rewards, trans_heroRoot, text_title, DayIndex)

  /// Builds the icons the first time; then shows the state.
  void Init();
  void refreshShown();
  /// The reward group the day shows now.
  int ShownGroup() const;

  bool IsCanGet = false;
  bool IsFirst = true;

 private:
  void btnClickEvent();
  /// A card for each hero of the group, its own button off.
  void ShowHeroes(int group);

  LobbyRequest claim;
};

}  // namespace game
