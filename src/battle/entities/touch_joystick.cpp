/*
 * Colours the stick's ring and knob once at creation, from the stored preference, and converts the
 * stick's current position to an angle whenever asked.
 */
#include "battle/entities/touch_joystick.h"

#include "battle/heroes/shared/aim.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/joystick.h"
#include "platform/preferences/preferences.h"

namespace game {

REGISTER_BEHAVIOUR(TouchJoystick);

void TouchJoystick::OnCreate() {
  const bool shown = platform::preferences::GetInt(kSettingKey, 1) == 1;
  // Hiding only sets the alpha to 0; the parts stay active.
  const engine::Color white = engine::Color::FromBytes(255, 255, 255, shown ? 255 : 0);
  const engine::ui::Joystick* stick = object().Get<engine::ui::Joystick>();
  if (!stick) return;
  // The ring and the knob inside it.
  for (const engine::Ref<engine::Object>& part : {stick->background, stick->knob}) {
    if (engine::ui::Image* image = part ? part->Get<engine::ui::Image>() : nullptr) image->color = white;
  }
}

float TouchJoystick::Angle() const {
  const engine::ui::Joystick* stick = object().Get<engine::ui::Joystick>();
  // Without a stick component the angle is that of a stick at rest.
  return StickAngle(stick ? stick->Stick() : engine::Vec2{});
}

}  // namespace game
