// The dormant free-roaming player controller: input, walk and aim, and health.
#include <cmath>

#include "battle/director/dormant/player_input.h"
#include "battle/director/dormant/player_manager.h"
#include "battle/director/dormant/player_mover.h"
#include "battle/ui/ui_manager.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace game {

REGISTER_BEHAVIOUR(PlayerInput);
REGISTER_BEHAVIOUR(PlayerMover);
REGISTER_BEHAVIOUR(PlayerManager);

namespace {
constexpr float kNoDirection = 0.00001f;

engine::Vec3 Flat(engine::Vec3 v) {
  const engine::Vec3 flat{v.x, 0.f, v.z};
  const float length = engine::Length(flat);
  return length <= kNoDirection ? engine::Vec3{} : flat / length;
}
}  // namespace

bool PlayerInput::IsFiring() const { return engine::input::State().PointerHeld(); }

engine::Vec3 PlayerInput::GetCameraSpaceInputDirection(const engine::render::SceneCamera* camera) const {
  const engine::Vec2 keys = engine::input::State().KeyboardStick();
  // The ground plane's camera looks down at it: its right is x and its forward is z.
  if (!camera) return {keys.x, 0.f, keys.y};
  return engine::Vec3{1.f, 0.f, 0.f} * keys.x + engine::Vec3{0.f, 0.f, 1.f} * keys.y;
}

void PlayerMover::OnShow() {
  if (chassisTransform) chassisTransform->SetParent(nullptr, true);
}

void PlayerMover::MovePlayer(engine::Vec3 direction) {
  const engine::Vec3 step = Flat(direction) * moveSpeed * engine::game_time::Delta();
  transform().SetPosition(transform().Position() + step);
  AlignChassis(step);
}

void PlayerMover::AlignChassis(engine::Vec3 step) {
  if (!chassisTransform) return;
  chassisTransform->transform().SetPosition(transform().Position());
  if (engine::Length(step) <= 0.001f) return;
  const float target = GetRotationToTarget({}, step, chassisYaw);
  // The shorter way round, a share of it each call.
  const float turn = std::remainder(target - chassisYaw, 360.f);
  chassisYaw += turn * turnSpeed;
}

float PlayerMover::GetRotationToTarget(engine::Vec3 from, engine::Vec3 target, float current) {
  const engine::Vec3 look = Flat(target - from);
  if (engine::Length(look) == 0.f) return current;
  return std::atan2(look.x, look.z) * engine::kDegreesPerRadian;
}

float PlayerMover::GetRotationToMouse(const engine::render::SceneCamera* camera) const {
  if (!camera) {
    engine::LogInfo("PLAYERMOVER GetRotationToMouse: no camera");
    return yaw;
  }
  // The pointer's point on the ground: the camera's view of the plane, its screen y along the ground's z.
  const engine::Vec2 frame = engine::ui::Canvas::FrameSize();
  const engine::render::Camera view =
      engine::render::Camera::World(engine::XY(camera->transform().Position()), camera->orthographicSize, frame);
  const engine::Vec2 ground = view.FromCanvas(engine::input::State().PointerPosition());
  return GetRotationToTarget(transform().Position(), {ground.x, 0.f, ground.y}, yaw);
}

void PlayerMover::AimAtMousePosition(const engine::render::SceneCamera* camera) {
  if (camera) yaw = GetRotationToMouse(camera);
}

void PlayerManager::OnCreate() {
  Instance = this;
  Hp = tempHp = MaxHp;
  deadTimes = 0;
}

void PlayerManager::Update() {
  if (Hp == tempHp) return;
  tempHp = Hp;
  if (hpImage) hpImage->SetFill(static_cast<float>(Hp) / static_cast<float>(MaxHp));
}

void PlayerManager::HpChange(int hp) {
  if (Hp == 0) return;
  Hp -= hp;
  if (Hp < 0) Hp = 0;
  if (Hp != 0) return;
  if (Instance && Instance->deadTimes != 0) {
    if (UIManager::Instance) UIManager::Instance->CallGameOverWindow();
    return;
  }
  if (UIManager::Instance) UIManager::Instance->CallChanceWindow();
  // The revive is spent with the first fall, whether or not a screen offered it.
  if (Instance) Instance->deadTimes = 1;
}

}  // namespace game
