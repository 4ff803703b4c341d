// The tutorial's hero choice: an intro, then a row of hero slots; the player selects one and confirms, and the
// server grants that hero as the reward of a tutorial step. It serves the first and the second pick, each tied to a
// guide of its own; the first leads the tutorial on to the next unlock notices. A tap during the intro's show cuts
// it short. The confirm asks the server once, and comes back when the request is given up.
#pragma once

#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "lobby/shell/lobby_request.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace game {

class OpenOneOfFivePanel : public engine::Behaviour {
 public:
  /// The lobby's hero choice, or null.
  static OpenOneOfFivePanel* Instance();
  /// The intro's stages, in seconds.
  static constexpr float kIntroSeconds = 0.75f, kShowSeconds = 3.f;
  /// A slot's picture, plain and selected.
  static constexpr engine::Vec2 kPlainSize{299.f, 420.f}, kSelectedSize{299.f, 520.f};

  /// One hero slot: its picture, outline and play button, and the hero it holds.
  struct ThisRewardItem {
    engine::Ref<engine::Object> Trans;
    engine::Ref<engine::ui::Image> ImageBg;
    engine::Ref<engine::Object> TransOutLine;
    engine::Ref<engine::ui::Button> Btn_Player, Btn_Select;
    int index = 0;
    std::string rewardId;
  };

  /// The intro stage and the choice stage; the intro's show object and effect.
  engine::Ref<engine::Object> root1, root2, show, particleSystem;
  /// The slots, in order; each has the children "bg", "outline" and "Button_play".
  std::vector<engine::Ref<engine::Object>> rewards;
  engine::Ref<engine::ui::Button> Btn_Confirm;
  /// The hero id of each slot.
  std::vector<std::string> rewardIds{"C005", "C002", "C003"};
  FIELDS(root1, root2, show, particleSystem, rewards, Btn_Confirm, rewardIds)

  std::vector<ThisRewardItem> allRewardItems;
  int NowSelect = 0;
  std::string NowSelectId = "C005";
  /// 1 the first pick, anything else the second.
  int getTime = 1;
  /// A tap may cut the intro short.
  bool isCanShip = false;

  /// Opens the choice: 1 the first pick, 2 the second.
  void OpenPanel(int time);
  /// Takes the highlight off the selected slot.
  void CloseNowSelect();
  /// The guide the current pick belongs to.
  std::string GuideName() const;

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  void Show();
  void ShowRoot2();
  void Select(int index);
  void Confirm();
  void ClosePanel();
  /// After the first pick's reward: the unlock notices and tutorials that follow it.
  static void FirstPickDone();

  LobbyRequest confirmPress;
};

}  // namespace game
