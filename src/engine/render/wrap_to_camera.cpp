/*
 * Start and late update both run Follow, which passes the main camera's position and the object's
 * own through the pure Snapped, and leaves the transform untouched while the result is unchanged.
 */
#include "engine/render/wrap_to_camera.h"

#include <cmath>

#include "engine/render/drawable.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"

namespace engine::render {

REGISTER_BEHAVIOUR(WrapToCamera);

Vec2 WrapToCamera::Snapped(Vec2 place, Vec2 camera, Vec2 period) {
  // With a step of 4, a camera at 9 gives round(2.25) * 4 = 8; the test for a positive step also
  // keeps zero out of the division.
  const auto axis = [](float at, float toward, float step) {
    return step > 0.f ? std::round(toward / step) * step : at;
  };
  return {axis(place.x, camera.x, period.x), axis(place.y, camera.y, period.y)};
}

void WrapToCamera::Follow() {
  const SceneCamera* camera = MainCamera();
  if (!camera) return;
  const Vec3 eye = camera->transform().Position();
  const Vec3 here = transform().Position();
  const Vec2 snapped = Snapped({here.x, here.y}, {eye.x, eye.y}, period);
  if (snapped.x != here.x || snapped.y != here.y) transform().SetPosition({snapped.x, snapped.y, here.z});
}

}  // namespace engine::render
