// The mover on the main camera that the stick drives: it moves the hero within the movement box and the map's
// clamps, turns it to face where it walks, and tells it when it walks and when it stands.
#pragma once

#include "engine/core/callback.h"
#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Joystick;
}

namespace game {

class HeroBase;

class JoystickMover : public engine::Behaviour {
 public:
  /// Multiplies the hero's speed.
  float Speed = 1.f;
  /// Clamps of a corridor map: x within -xVal..xVal, y within -yVal..yVal.
  bool limitX = false;
  float xVal = 0.f;
  bool limitY = false;
  float yVal = 0.f;
  FIELDS(Speed, limitX, xVal, limitY, yVal)

  /// The open box.
  static constexpr engine::Vec2 kOpenLeftDown{-1e9f, -1e8f};
  static constexpr engine::Vec2 kOpenRightUp{1e9f, 1e8f};

  /// The moved object and its walking and standing reactions (the kind's own, through the virtual steps).
  void Bind(engine::Object& mover, HeroBase& hero);
  void RegisteEvent(engine::Action idle, engine::Action move);
  /// The movement box of a boss arena.
  void SetLimit(engine::Vec2 leftDown, engine::Vec2 rightUp);
  void CancleLimit();
  /// Places the hero there at once.
  void SetMoverPos(float x, float y, float z);

  /// One moving step with the stick at `stick`: the stick's notification each pushed frame.
  void Step(engine::Vec2 stick, float dt);
  /// The stick came to rest.
  void Rest();

  engine::Vec2 LeftDown() const { return leftDown; }
  engine::Vec2 RightUp() const { return rightUp; }

 protected:
  void OnStart() override;
  void Update() override;

 private:
  void Listen();
  void Moved(engine::Vec2 stick);

  engine::Ref<engine::Object> Mover;
  engine::Ref<engine::ui::Joystick> stick;
  engine::Action onMoveAction;
  engine::Action onIdleAction;
  engine::Vec2 leftDown = kOpenLeftDown;
  engine::Vec2 rightUp = kOpenRightUp;
};

}  // namespace game
