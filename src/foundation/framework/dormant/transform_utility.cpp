/*
 * Converts points by building a camera view for the call and asking it to map to or from the
 * canvas. The short overloads forward with a class-wide camera: the world's for world-to-screen,
 * the interface's for rectangles. The local conversion goes through the world conversion first, so
 * both refuse the same transforms.
 */
#include "foundation/framework/dormant/transform_utility.h"

#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"

namespace game {
namespace {

// Built anew for each conversion from the camera's present position and size and the current
// canvas size, so a moved camera or a resized frame counts from the next call and there is no
// cached view to refresh.
engine::render::Camera ViewOf(const engine::render::SceneCamera* cam) {
  const engine::Vec2 canvas = engine::ui::Canvas::FrameSize();
  if (!cam) return engine::render::Camera::Interface(canvas);
  return engine::render::Camera::World(engine::XY(cam->transform().Position()), cam->orthographicSize, canvas);
}

}  // namespace

engine::Vec2 TransformUtility::WorldToScreenPoint(engine::Vec2 worldPoint) {
  return WorldToScreenPoint(ScenceCamera.Get(), worldPoint);
}

engine::Vec2 TransformUtility::WorldToScreenPoint(const engine::render::SceneCamera* cam, engine::Vec2 worldPoint) {
  return ViewOf(cam).ToCanvas(worldPoint);
}

bool TransformUtility::ScreenPointToWorldPointInRectangle(const engine::Transform& rect, engine::Vec2 screenPoint,
                                                          engine::Vec2& worldPoint) {
  return ScreenPointToWorldPointInRectangle(rect, screenPoint, UICamera.Get(), worldPoint);
}

bool TransformUtility::ScreenPointToWorldPointInRectangle(const engine::Transform& rect, engine::Vec2 screenPoint,
                                                          const engine::render::SceneCamera* cam,
                                                          engine::Vec2& worldPoint) {
  // On failure `worldPoint` keeps the value the caller gave it.
  if (!rect.IsRect()) return false;
  // A flat scene: every rectangle's plane meets the ray, so only a non-rectangle fails.
  worldPoint = ViewOf(cam).FromCanvas(screenPoint);
  return true;
}

bool TransformUtility::ScreenPointToLocalPointInRectangle(const engine::Transform& rect, engine::Vec2 screenPoint,
                                                          engine::Vec2& localPoint) {
  return ScreenPointToLocalPointInRectangle(rect, screenPoint, UICamera.Get(), localPoint);
}

bool TransformUtility::ScreenPointToLocalPointInRectangle(const engine::Transform& rect, engine::Vec2 screenPoint,
                                                          const engine::render::SceneCamera* cam,
                                                          engine::Vec2& localPoint) {
  // The world point goes into a local first, so a refused transform leaves `localPoint` untouched.
  // The view undoes the camera, then the inverse transform brings the point into the rectangle's
  // own space.
  engine::Vec2 world{};
  if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, cam, world)) return false;
  localPoint = rect.InverseTransformPoint(world);
  return true;
}

void TransformUtility::DestroyChildren(engine::Transform& targetTrans) {
  // Destroying takes a child out of the list at once, so walk a copy.
  for (const engine::Ref<engine::Object>& child : targetTrans.object().Children()) {
    // A handle may have emptied since the walk began, if destroying one child also took another
    // with it; such an entry is skipped.
    if (child) child->Destroy();
  }
}

}  // namespace game
