// The offer to go back into a story battle that was interrupted (the game was closed during it): yes returns
// straight into the battle from its snapshot, with no server request and no energy spent; no abandons the snapshot.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine::ui {
class Button;
}

namespace game {

class ReconnectionGamePanel : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Button> Btn_Yes, Btn_No;
  /// The iris that closes before the battle loads.
  engine::Ref<engine::Object> Iris;
  FIELDS(Btn_Yes, Btn_No, Iris)

  void OpenPanel();
  /// Resumes the battle.
  void ReConnect();
  /// Declines: the flags go, the rest of the snapshot stays unused.
  void ClosePanel();

 protected:
  void OnCreate() override;
};

}  // namespace game
