// Fits the world camera's height to the screen's shape, so that a screen narrower than 9:16 still shows the
// whole width of the play field.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine::render {
class SceneCamera;
}

namespace game {

class CameraFov : public engine::Behaviour {
 public:
  /// Kept for a perspective view, which this flat engine has not: the camera's height at 9:16.
  float localY = 23.73f;
  /// The orthographic size at 9:16.
  float size = 7.7f;
  FIELDS(localY, size)

  static inline engine::Ref<CameraFov> instance;
  /// 9:16 over the screen's width / height: above 1 on narrower screens.
  static float Ratio() { return instance ? instance->ratio : 1.f; }

  void SetCameraFit();

 protected:
  void OnCreate() override;

 private:
  bool oneTime = true;
  float ratio = 1.f;
  engine::Ref<engine::render::SceneCamera> camera;
};

}  // namespace game
