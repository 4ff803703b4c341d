// The free-roaming player body's walk and aim on the ground plane. Nothing in the battle uses it.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Object;
}
namespace engine::render {
class SceneCamera;
}

namespace game {

class PlayerMover : public engine::Behaviour {
 public:
  /// The visible chassis, detached from the body when the mover starts.
  engine::Ref<engine::Object> chassisTransform;
  /// Units a second.
  float moveSpeed = 3.f;
  /// How far the chassis turns toward its walk on each call, 0..1.
  float turnSpeed = 0.1f;
  FIELDS(chassisTransform, moveSpeed, turnSpeed)

  /// The chassis's and the body's headings on the ground, in degrees about y.
  float chassisYaw = 0.f;
  float yaw = 0.f;

  void MovePlayer(engine::Vec3 direction);
  void AlignChassis(engine::Vec3 step);
  /// The heading that looks from `from` along the ground to `target`; `current` for no direction.
  static float GetRotationToTarget(engine::Vec3 from, engine::Vec3 target, float current);
  /// The heading to the ground point under the pointer; the body's own without a camera.
  float GetRotationToMouse(const engine::render::SceneCamera* camera) const;
  void AimAtMousePosition(const engine::render::SceneCamera* camera);

 protected:
  void OnShow() override;
};

}  // namespace game
