// The battle's additions to the on-screen stick: the player's choice to see it or not, read once when the stick is
// made (the stick works the same unseen), and the stick's angle as the aiming heroes read it.
#pragma once

#include "engine/scene/behaviour.h"

namespace game {

class TouchJoystick : public engine::Behaviour {
 public:
  /// The preference that shows the stick: 1 shown (the default), anything else hidden.
  static constexpr const char* kSettingKey = "joySetting";

  /// Degrees: -90 pointing right or at rest, about 0 up, the upper left quarter folded onto the upper right one,
  /// about 180 down.
  float Angle() const;
  float Angle2() const { return Angle(); }

 protected:
  void OnCreate() override;
};

}  // namespace game
