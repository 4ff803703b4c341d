// The win screen: a victory burst, then the result page (level, hero, kills, gold and a chest) with the plain
// reward and, in a story level, the doubled reward for an advertisement; the reward page reveals the icons two rows
// at a time, a skip shows the rest at once, and OK goes back to the lobby. Everything runs in real time over the
// paused battle.
#pragma once

#include <functional>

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

class GameWinPanel : public engine::Behaviour {
 public:
  /// The advertisement placement of the doubled reward.
  static constexpr int kDoubleRewardAd = 8;
  /// Icons shown at once on the reward page: two rows of four.
  static constexpr int kShownIcons = 8;

  FIELDS(fx_Victory, rewardItems, winPanel, getRewardPanel, rewardPanelBG, rewardItem, equipItem, role, level,
         scoreValue, coinValue, tipInfo, getBtn, getDoubleBtn, skipBtn, okBtn)

  /// The next icon to reveal.
  int index = 0;
  bool isSkip = false;

  void Init();
  void onClickGetBtn();
  void onClickDoubleGetBtn();
  void onClickOKBtn();
  /// Bound to no button of the screen: it shrinks away and the same battle starts again.
  void OnClickWinBtn();
  void onClickSkipBtn();
  /// Opens the reward page and starts the reveal; `action` runs at once.
  void GetReward(std::function<void()> action);

 private:
  void OnCreate() override;
  void OnShow() override;
  engine::Routine PlayIn(int gold);
  engine::Routine Reveal();
  void RewardAnimation(int i);
  /// Hides the oldest row to make room for the one that icon `index` starts.
  void Hide(int index);
  void Animation(engine::Object& temp);
  void EnableRewardButtons(bool enabled);

  engine::Ref<engine::Object> fx_Victory;
  engine::Ref<engine::Object> rewardItems;
  engine::Ref<engine::Object> winPanel;
  engine::Ref<engine::Object> getRewardPanel;
  engine::Ref<engine::Object> rewardPanelBG;
  engine::Ref<engine::Object> rewardItem;
  engine::Ref<engine::Object> equipItem;
  engine::Ref<engine::Object> role;
  engine::Ref<engine::ui::Text> level;
  engine::Ref<engine::ui::Text> scoreValue;
  engine::Ref<engine::ui::Text> coinValue;
  engine::Ref<engine::ui::Text> tipInfo;
  engine::Ref<engine::ui::Button> getBtn;
  engine::Ref<engine::ui::Button> getDoubleBtn;
  engine::Ref<engine::ui::Button> skipBtn;
  engine::Ref<engine::ui::Button> okBtn;
  bool notRewarded = false;
};

}  // namespace game
