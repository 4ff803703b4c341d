// The joystick mover that drives the hero sits on the main camera.
#pragma once

#include "battle/heroes/joystick_mover.h"
#include "engine/render/drawable.h"
#include "engine/scene/object.h"

namespace game {

/// Null without a main camera or without a mover on it.
inline JoystickMover* CameraMover() {
  auto* camera = engine::render::MainCamera();
  return camera ? camera->object().Get<JoystickMover>() : nullptr;
}

}  // namespace game
