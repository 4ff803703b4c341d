// The leaping boss: again and again it picks one of three skills at random, a leap onto the hero's place that throws
// a ring of eight bursts, a chase that ends in a short rush, or five fanned volleys of five bullets.
#pragma once

#include <array>

#include "battle/director/bosses/boss_base.h"
#include "engine/scene/routine.h"
#include "engine/tween/tween.h"

namespace game {

class Boss9 : public BossBase {
 public:
  engine::TweenHandle mTc;
  /// Degrees of the five bullets of a volley around the aim.
  std::array<float, 5> offsets{-45.f, -22.5f, 0.f, 22.5f, 45.f};
  /// Where a leap lands.
  engine::Vec3 point{};

  void Init(int bossID, int hp, int dmg, float spd, engine::ecs::Entity entity,
            engine::ecs::World& entityManager) override;
  void Attack() override;

  void skillJump();
  void skillJumpIn();
  void bossJumpFinish();
  void skillMove();
  void skillRush();
  void rushFinish();
  /// Five volleys fanned around `dire`, the hero's bearing in degrees from straight up when the skill began.
  engine::Routine fireNormal(float dire);
  /// A bullet sprite's turn for its direction, on the side the boss faces.
  float Angle(engine::Vec3 direction) const;
};

}  // namespace game
