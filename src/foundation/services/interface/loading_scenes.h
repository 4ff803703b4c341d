// The loading scene's driver: opens the scene asked for, and reports how long the game ran when it quits here.
#pragma once

#include "engine/scene/behaviour.h"

namespace game {

class LoadingScenes : public engine::Behaviour {
 protected:
  void OnStart() override;
  void OnQuit() override;
};

}  // namespace game
