// The modal notice of a failed request: it pops in over everything, pauses the game, and offers to retry the same
// operation or to leave (close the notice, or quit the game when nothing can go on without the answer).
#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace game {

class ServerTipPanel : public engine::Behaviour {
 public:
  /// Exit type 1 closes the notice; any other quits the game.
  static constexpr int kExitCloses = 1;

  FIELDS(text_Tips, btn_Exit, btn_Retry)

  void OpenPanel(const std::string& tips, int exitType, engine::Action actionRetry);

 private:
  void OnCreate() override;
  /// The game runs again, but a battle stays paused under its own pause.
  void OnHide() override;

  engine::Ref<engine::ui::Text> text_Tips;
  engine::Ref<engine::ui::Button> btn_Exit;
  engine::Ref<engine::ui::Button> btn_Retry;
  int exitType = kExitCloses;
  engine::Action retry;
};

}  // namespace game
