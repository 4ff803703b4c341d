// A light ball of the light-ball boss. Kind 1 circles the boss in its turning group: touched, it flies to the hero,
// clings for two seconds and bursts. Kind 2 spirals outward from the boss and bursts on contact, or fades beyond five
// units. Each grows back three and a half seconds after it went; the boss's death takes them all.
#pragma once

#include <array>

#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace engine {
class Object;
}

namespace game {

class LightBallBullet : public engine::Behaviour {
 public:
  static constexpr int kOrbiting = 1;
  static constexpr int kSpiralling = 2;

  /// The ball's behaviour runs: it is grown and waits for the hero.
  bool launch = false;
  /// A kind-1 ball clings to the hero.
  bool isArrive = false;
  engine::TweenOf<engine::Vec2> mTc;
  int dmg = 0;
  /// The local place it was armed at.
  engine::Vec3 oriPos{};
  engine::Ref<engine::Object> curBossTrans;
  /// Where the kind-2 balls start around the boss, by index.
  std::array<engine::Vec2, 4> offsets{{{-1.f, 0.f}, {0.f, -1.f}, {1.f, 0.f}, {0.f, 1.f}}};
  int index = 0;
  int kind = kOrbiting;
  FIELDS()

  void Init(int dmg, int kind, engine::Object& curBossTrans, int index);
  /// The burst on the hero.
  void fire();

 private:
  void Update() override;
  void Orbit();
  void Spiral();
  /// Hidden for three seconds, then grown back in half of one, and armed again.
  void GrowBack();
  static float DistanceToHero(engine::Vec3 at);
};

}  // namespace game
