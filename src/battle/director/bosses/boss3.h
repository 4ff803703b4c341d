// The blue charger: no wind-up, one bullet a shot, each turned 45 degrees further round the hero's direction than
// the last, the turn carried from one aim to the next; it walks again as soon as a rush ends.
#pragma once

#include <array>

#include "battle/director/bosses/rush_boss.h"

namespace game {

class Boss3 : public RushBoss {
 public:
  /// Degrees around the hero's direction of successive shots.
  std::array<float, 6> angles{-45.f, 0.f, 45.f, 90.f, 135.f, 180.f};
  /// The next shot's place in `angles`.
  int times = 0;

  void fire() override;

 protected:
  void OnRushStart() override;
  void AfterRush() override;
  void AfterWalk() override;
};

}  // namespace game
