// The red charger: it readies itself before each aim, shoots a spread of three bullets twice while it aims, rests
// two seconds after a rush.
#pragma once

#include <array>

#include "battle/director/bosses/rush_boss.h"

namespace game {

class Boss2 : public RushBoss {
 public:
  /// Degrees around the hero's direction of the three bullets of a spread.
  std::array<float, 3> angles{-45.f, 0.f, 45.f};
  /// Unused: every spread is the same.
  int times = 0;

  void fire() override;

 protected:
  void OnAimStart() override;
  void OnRushStart() override;
  void AfterRush() override;
  void AfterWalk() override;
};

}  // namespace game
