// Point conversions between the world, the screen and interface rectangles, through a chosen camera or the two
// class-wide ones. Screen points are canvas units, as pointer events give them; a null camera is the interface's
// own, which takes canvas units as they are. Nothing in the game calls it.
#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class Transform;
namespace render {
class SceneCamera;
}
}  // namespace engine

namespace game {

class TransformUtility {
 public:
  /// The world's camera; nothing assigns it.
  static inline engine::Ref<engine::render::SceneCamera> ScenceCamera;
  /// The interface's camera; nothing assigns it, and null is the overlay canvas.
  static inline engine::Ref<engine::render::SceneCamera> UICamera;

  static engine::Vec2 WorldToScreenPoint(engine::Vec2 worldPoint);
  static engine::Vec2 WorldToScreenPoint(const engine::render::SceneCamera* cam, engine::Vec2 worldPoint);
  /// False when `rect` is no interface rectangle.
  static bool ScreenPointToWorldPointInRectangle(const engine::Transform& rect, engine::Vec2 screenPoint,
                                                 engine::Vec2& worldPoint);
  static bool ScreenPointToWorldPointInRectangle(const engine::Transform& rect, engine::Vec2 screenPoint,
                                                 const engine::render::SceneCamera* cam, engine::Vec2& worldPoint);
  static bool ScreenPointToLocalPointInRectangle(const engine::Transform& rect, engine::Vec2 screenPoint,
                                                 engine::Vec2& localPoint);
  static bool ScreenPointToLocalPointInRectangle(const engine::Transform& rect, engine::Vec2 screenPoint,
                                                 const engine::render::SceneCamera* cam, engine::Vec2& localPoint);
  /// Destroys the object of every child; the count is taken before the walk.
  static void DestroyChildren(engine::Transform& targetTrans);
};

}  // namespace game
