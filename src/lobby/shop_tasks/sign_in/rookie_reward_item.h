// One day of the novice sign-in: its rewards on backgrounds, a claim button while the day waits, the claimed mark,
// and for days not reached yet when they come.
#pragma once

#include <string>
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
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class RookieRewardItem : public engine::Behaviour {
 public:
  /// A day's `State`.
  static constexpr int kNotReached = 0, kClaimable = 1, kClaimed = 2;

  /// The day number from 1, set in the scene.
  int DayIndex = 1;
  engine::Ref<engine::ui::Button> Btn_Get;
  engine::Ref<engine::Object> Img_Get;
  engine::Ref<engine::ui::Image> BG;
  /// One background a reward row; its first child is the reward's icon.
  std::vector<engine::Ref<engine::ui::Image>> RewardBgs;
  engine::Ref<engine::ui::Text> Time;
  /// "Day n".
  engine::Ref<engine::ui::Text> text_title;
  /// The cell's and the rewards' backgrounds: plain, and for the day that waits.
  std::string Bg1, Bg2, ItemBg1, ItemBg2;
  FIELDS(DayIndex, Btn_Get, Img_Get, BG, RewardBgs, Time, text_title, Bg1, Bg2, ItemBg1, ItemBg2)

  void Init(int state);
  void refreshItem();

  int State = kNotReached;

 private:
  void btnClickEvent();

  LobbyRequest claim;
  bool wired = false;
};

}  // namespace game
