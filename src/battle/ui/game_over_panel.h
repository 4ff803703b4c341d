// The lose screen: shown empty the moment the battle is lost, it fills in once the server has taken the result
// (survival time, best time, kills, gold and the reward icons, one after another in real time over the paused
// battle), and its OK goes back to the lobby.
#pragma once

#include <string>

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/routine.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace game {

class GameOverPanel : public engine::Behaviour {
 public:
  /// What the best time shows when the answer holds no record of the level.
  static constexpr const char* kNoBestTime = "--:--";

  FIELDS(BG, finalTime, level, bestTime, scoreValue, coinValue, okBtn, content, rewardItem, equipItem, guide)

  /// Fills the screen from the server's answer and plays it in.
  void Init();
  void onClickOKBtn();
  /// Bound to no button of the screen: it shrinks away and the same battle starts again.
  void OnClickFailBtn();
  /// The content's height follows its icons: a fifth of their summed heights, plus a margin.
  void RefreshContent();

 private:
  void OnCreate() override;
  void OnShow() override;
  engine::Routine PlayIn(int gold);
  engine::Routine GetReward();
  void RewardAnimation(int i);
  void Animation(engine::Object& temp);

  engine::Ref<engine::Object> BG;
  engine::Ref<engine::ui::Text> finalTime;
  engine::Ref<engine::ui::Text> level;
  engine::Ref<engine::ui::Text> bestTime;
  engine::Ref<engine::ui::Text> scoreValue;
  engine::Ref<engine::ui::Text> coinValue;
  engine::Ref<engine::ui::Button> okBtn;
  engine::Ref<engine::Object> content;
  engine::Ref<engine::Object> rewardItem;
  engine::Ref<engine::Object> equipItem;
  engine::Ref<engine::Object> guide;
};

}  // namespace game
