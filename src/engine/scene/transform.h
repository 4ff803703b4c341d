// Where an object sits: its place, turn and scale relative to its parent, and for interface objects the rectangle
// that anchors, pivot and size delta give it inside the parent's.
#pragma once

#include <optional>

#include "engine/core/math.h"

namespace engine {

class Object;

/// The rectangle part of an interface object. Positions are in the parent's units, y up.
struct RectLayout {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  /// The pivot's offset from the anchors' reference point.
  Vec2 anchoredPosition{};
  /// The size beyond the anchors' span; with anchors together, the size itself.
  Vec2 sizeDelta{100.f, 100.f};
};

class Transform {
 public:
  explicit Transform(Object& object) : owner(&object) {}
  Transform(const Transform&) = delete;
  /// Takes over the place, not the object.
  Transform& operator=(const Transform& other) {
    position = other.position;
    rotation = other.rotation;
    scale = other.scale;
    layout = other.layout;
    return *this;
  }

  Object& object() const { return *owner; }

  // Relative to the parent. For a rectangle, the local position is where the anchors and the anchored position put
  // the pivot, and setting it moves the anchored position.
  Vec3 LocalPosition() const;
  void SetLocalPosition(const Vec3& position);
  void SetLocalPosition(const Vec2& position) { SetLocalPosition(WithZ(position, LocalPosition().z)); }
  /// Degrees anticlockwise about z.
  float LocalRotation() const { return rotation; }
  void SetLocalRotation(float degrees) { rotation = degrees; }
  Vec3 LocalScale() const { return scale; }
  void SetLocalScale(const Vec3& value) { scale = value; }
  void SetLocalScale(float uniform) { scale = Vec3(uniform, uniform, 1.f); }

  // In the world (or, under a canvas, in canvas units). Depth is the sum of the local depths.
  Vec3 Position() const;
  void SetPosition(const Vec3& position);
  void SetPosition(const Vec2& position) { SetPosition(WithZ(position, Position().z)); }
  /// The world turn in [0, 360).
  float Rotation() const;
  void SetRotation(float degrees);
  /// The scale of the object with its parents', x and y.
  Vec2 LossyScale() const;

  /// From this object's space to the world's.
  Affine LocalToWorld() const;
  Affine WorldToLocal() const { return LocalToWorld().Inverse(); }
  Vec2 TransformPoint(const Vec2& local) const { return LocalToWorld().Point(local); }
  Vec2 InverseTransformPoint(const Vec2& world) const { return WorldToLocal().Point(world); }

  /// Turns about a world point, as if fixed to it.
  void RotateAround(const Vec2& point, float degrees);

  // Rectangles.
  bool IsRect() const { return layout.has_value(); }
  /// Makes this a rectangle, keeping what it has.
  RectLayout& Layout();
  /// The rectangle in its own space, around the pivot. A plain transform has an empty one.
  Rect LocalRect() const;
  /// The actual size, which the anchors' span and the size delta give.
  Vec2 Size() const { return LocalRect().Size(); }
  /// Sets the size delta so that the actual size is `size`.
  void SetSize(const Vec2& size);
  void SetAnchoredPosition(const Vec2& position) { Layout().anchoredPosition = position; }
  Vec2 AnchoredPosition() const { return layout ? layout->anchoredPosition : XY(position); }
  void SetSizeDelta(const Vec2& size) { Layout().sizeDelta = size; }
  Vec2 SizeDelta() const { return layout ? layout->sizeDelta : Vec2{}; }
  /// The four corners in the world, anticlockwise from the lower left.
  void WorldCorners(Vec2 (&corners)[4]) const;

 private:
  const Transform* ParentTransform() const;
  /// The point that anchors and pivot give, in the parent's space.
  Vec2 AnchorReference() const;

  Object* owner;
  Vec3 position{};
  float rotation = 0.f;
  Vec3 scale{1.f, 1.f, 1.f};
  std::optional<RectLayout> layout;
};

}  // namespace engine
