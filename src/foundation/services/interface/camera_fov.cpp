/*
 * Compares the frame's shape with 9:16 once, on creation, and multiplies the camera's orthographic
 * size by the result.
 */
#include "foundation/services/interface/camera_fov.h"

#include "engine/render/drawable.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"

namespace game {

REGISTER_BEHAVIOUR(CameraFov);

void CameraFov::OnCreate() {
  if (oneTime) {
    oneTime = false;
    instance = this;
    camera = object().Get<engine::render::SceneCamera>();
    const engine::Vec2 frame = engine::ui::Canvas::FrameSize();
    // A frame of 1080 by 2340 gives 0.5625 / 0.4615 = 1.219, so a size of 7.7 becomes about 9.38.
    ratio = 0.5625f / (frame.x / frame.y);
  }
  SetCameraFit();
}

void CameraFov::SetCameraFit() {
  // Every camera here is orthographic.
  if (camera) camera->orthographicSize = ratio * size;
}

}  // namespace game
