// The busy overlay: it covers the lobby while a request or a start-up runs and switches the lobby's input off. It
// has no count: one close ends any number of opens. The request layer's idle signal closes it, as the failure
// notice does when it opens.
#pragma once

#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace game {

class LoadingPanel : public engine::Behaviour {
 public:
  /// With `isShowFx` its spinner (the first child) turns, for a wait whose result the player looks for.
  void OpenPanel(bool isShowFx);
  void ClosePanel();
  /// Listens for the request layer's idle signal; called by the lobby root, since the panel starts hidden.
  void Listen();

 private:
  bool listening = false;
};

}  // namespace game
