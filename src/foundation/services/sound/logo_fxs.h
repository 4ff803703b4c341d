// Plays the studio's logo sound once; the start scene binds `Play` to the logo's entrance.
#pragma once

#include "engine/scene/behaviour.h"

namespace game {

class LogoFxs : public engine::Behaviour {
 public:
  /// The compiled sound it plays.
  static constexpr const char* kLogoClip = "Sfx/Logo";

  void Play();
};

}  // namespace game
