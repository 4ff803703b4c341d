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

  FIELDS(text_tip, btn_Exit, btn_Retry)

  /// Language rows of the notice's words.
  static constexpr int kTitleText = 1122;
  static constexpr int kRetryText = 1123;
  static constexpr int kCloseText = 1124;
  static constexpr int kQuitText = 906;
  static constexpr int kTimedOutText = 1125;

  /// `closed` runs when the exit button closes the notice without a retry, so that the caller can give up.
  void OpenPanel(const std::string& tips, int exitType, engine::Action actionRetry, engine::Action closed = {});

  /// The shown language's text of a language row; `english` while the tables are not there, as when they failed.
  static std::string Localised(int id, const char* english);

 private:
  void OnCreate() override;
  /// In the lobby the busy overlay switches input off; the notice switches it back on, so that it stays usable.
  void Update() override;
  /// The game runs again; a battle resumes at its normal time scale unless its own pause holds.
  void OnHide() override;

  engine::Ref<engine::ui::Text> text_tip;
  engine::Ref<engine::ui::Button> btn_Exit;
  engine::Ref<engine::ui::Button> btn_Retry;
  int exitType = kExitCloses;
  engine::Action retry;
  engine::Action closed;
};

}  // namespace game
