/*
 * Works out places, angles and rectangles from local values by climbing the parent chain at each
 * call. No result is cached here, so a moved or resized parent shows in the next read. Once a
 * layout exists, x and y come from the anchors and `anchoredPosition`, while depth stays in
 * `position.z`.
 */
#include "engine/scene/transform.h"

#include "engine/scene/object.h"

namespace engine {

const Transform* Transform::ParentTransform() const {
  const Object* parent = owner->Parent();
  return parent ? &parent->transform() : nullptr;
}

// Needs a layout. In a parent area from -100 to 100, anchors 0 and 1 with pivot 0.25 give -100 +
// 200 * 0.25 = -50.
Vec2 Transform::AnchorReference() const {
  const Transform* parent = ParentTransform();
  const Rect area = parent ? parent->LocalRect() : Rect{};
  const Vec2 min = area.min + area.Size() * layout->anchorMin;
  const Vec2 max = area.min + area.Size() * layout->anchorMax;
  return min + (max - min) * layout->pivot;
}

Vec3 Transform::LocalPosition() const {
  if (!layout) return position;
  return WithZ(AnchorReference() + layout->anchoredPosition, position.z);
}

void Transform::SetLocalPosition(const Vec3& value) {
  position = value;
  // The inverse of `LocalPosition`: with the reference at 100, a value of 80 is stored as -20.
  if (layout) layout->anchoredPosition = XY(value) - AnchorReference();
}

Affine Transform::LocalToWorld() const {
  const Affine local = Affine::Of(XY(LocalPosition()), rotation, XY(scale));
  const Transform* parent = ParentTransform();
  return parent ? parent->LocalToWorld() * local : local;
}

// Depth is a plain sum along the chain, untouched by scale and rotation: 1, 2 and -0.5 give 2.5.
Vec3 Transform::Position() const {
  float depth = position.z;
  for (const Transform* up = ParentTransform(); up; up = up->ParentTransform()) depth += up->position.z;
  return WithZ(LocalToWorld().origin, depth);
}

void Transform::SetPosition(const Vec3& world) {
  const Transform* parent = ParentTransform();
  const Vec2 local = parent ? parent->InverseTransformPoint(XY(world)) : XY(world);
  const float parentDepth = parent ? parent->Position().z : 0.f;
  SetLocalPosition(WithZ(local, world.z - parentDepth));
}

float Transform::Rotation() const {
  float degrees = rotation;
  for (const Transform* up = ParentTransform(); up; up = up->ParentTransform()) degrees += up->rotation;
  return WrapDegrees(degrees);
}

void Transform::SetRotation(float degrees) {
  const Transform* parent = ParentTransform();
  // An angle of 30 under a parent at 90 is stored as -60.
  rotation = degrees - (parent ? parent->Rotation() : 0.f);
}

Vec2 Transform::LossyScale() const {
  Vec2 total = XY(scale);
  for (const Transform* up = ParentTransform(); up; up = up->ParentTransform()) total *= XY(up->scale);
  return total;
}

void Transform::RotateAround(const Vec2& point, float degrees) {
  const Vec2 offset = XY(Position()) - point;
  SetPosition(point + Rotated(offset, degrees * kRadiansPerDegree));
  // World rotation is the sum of the chain, so adding to the local angle turns the object by the
  // same amount in the world.
  rotation += degrees;
}

RectLayout& Transform::Layout() {
  if (!layout) {
    layout.emplace();
    layout->sizeDelta = {};
    // Keeps the object where it was. The layout must exist by now, as `AnchorReference` reads it.
    layout->anchoredPosition = XY(position) - AnchorReference();
  }
  return *layout;
}

Rect Transform::LocalRect() const {
  if (!layout) return {};
  const Transform* parent = ParentTransform();
  const Vec2 parentSize = parent ? parent->Size() : Vec2{};
  // Parent width 200, anchors 0.25 and 0.75 and a delta of 20 give 120; with pivot 0.5 the
  // rectangle runs from -60 to 60.
  const Vec2 size = parentSize * (layout->anchorMax - layout->anchorMin) + layout->sizeDelta;
  return {-layout->pivot * size, (Vec2(1.f) - layout->pivot) * size};
}

// Creates a layout if there is none. Only the delta is stored, so with anchors apart a later
// change of the parent's size still changes this one.
void Transform::SetSize(const Vec2& size) {
  RectLayout& rect = Layout();
  const Transform* parent = ParentTransform();
  const Vec2 parentSize = parent ? parent->Size() : Vec2{};
  rect.sizeDelta = size - parentSize * (rect.anchorMax - rect.anchorMin);
}

// The corners go round the rectangle, so neighbours in the array share an edge.
void Transform::WorldCorners(Vec2 (&corners)[4]) const {
  const Rect area = LocalRect();
  const Affine toWorld = LocalToWorld();
  corners[0] = toWorld.Point(area.min);
  corners[1] = toWorld.Point({area.max.x, area.min.y});
  corners[2] = toWorld.Point(area.max);
  corners[3] = toWorld.Point({area.min.x, area.max.y});
}

}  // namespace engine
