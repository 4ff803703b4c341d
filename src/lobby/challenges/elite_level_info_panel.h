// An elite level's detail: the chapter it belongs to, the rewards of its first win and the start button. The
// start asks the server once; the button stays off until the battle loads, or comes back when the request is
// given up.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "lobby/shell/lobby_request.h"
#include "net/records/reward.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace game {

class EliteLevelInfoPanel : public engine::Behaviour {
 public:
  /// The language row before the chapter's number in the title.
  static constexpr int kChapterText = 772;

  engine::Ref<engine::Object> trans_Reward;
  engine::Ref<engine::ui::Button> btn_Close, btn_CloseBG, btn_Start;
  engine::Ref<engine::ui::Text> tex_LevelName;
  FIELDS(trans_Reward, btn_Close, btn_CloseBG, btn_Start, tex_LevelName)

  int OrderId = 0;
  int MapIndex = 0;

  void OpenPanel(int orderId, int unLockLevelId, int mapIndex);
  /// The first win's rewards of the level's row: its gems, genes and black chest keys.
  void ShowReward();
  /// What the rewards shown are.
  static account::Reward CompletionReward(int orderId);
  void OnClickBtnClose();
  void OnClickBtnStart();

 protected:
  void OnCreate() override;

 private:
  LobbyRequest startPress;
};

}  // namespace game
