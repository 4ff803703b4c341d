// The first battle's control hint: a board over the hero that throbs without end until the battle is over, so that
// a new player sees where to drag.
#pragma once

#include "engine/scene/behaviour.h"

namespace game {

class TutoBoard : public engine::Behaviour {
 public:
  /// World units above the hero's feet.
  static constexpr float kHeightOverHero = 0.6f;
  /// In front of the hero and of the crowd.
  static constexpr float kDepth = -5.f;
  static constexpr float kThrobScale = 0.25f;
  static constexpr float kThrobSeconds = 1.f;

 protected:
  void OnStart() override;
  void Update() override;
};

}  // namespace game
