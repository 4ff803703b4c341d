// The volley boss: it stands where it was placed and shoots every eight seconds, a spread of three bullets and a
// burst of six single shots in turn.
#pragma once

#include <array>

#include "battle/director/bosses/boss_base.h"

namespace game {

class Boss1 : public BossBase {
 public:
  /// Degrees around the hero's direction of the three bullets of a spread.
  std::array<float, 3> angles{-45.f, 0.f, 45.f};
  /// Shots fired so far in the running burst.
  int times = 0;

  void Init(int bossID, int hp, int dmg, float spd, engine::ecs::Entity entity,
            engine::ecs::World& entityManager) override;
  void Attack() override;
  void InsOneBullet();
};

}  // namespace game
