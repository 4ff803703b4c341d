// A ribbon behind a moving object: the places it passed, kept for a short life, drawn from its head (the object)
// to its tail, narrowing and fading along the way. Blades, dashes and thrown things leave one.
#pragma once

#include <vector>

#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/render/drawable.h"
#include "engine/render/material.h"

namespace engine::animation {

class Trail : public render::Drawable {
 public:
  /// Seconds each place is kept.
  float lifetime = 0.3f;
  /// Pixels the object moves before the ribbon takes a new place.
  float minDistance = 6.f;
  /// Pixels across at the head and at the tail; the width goes evenly along the ribbon's length between them.
  float width = 24.f;
  float endWidth = 0.f;
  /// At the head and at the tail, in the same way.
  Color color{};
  Color endColor = kWhite.WithAlpha(0.f);
  render::Material material = render::Material::Normal;
  /// Moves on in real time: also while the game is paused.
  bool useRealTime = false;
  int layer = 0;
  /// Sprite pixels a unit of the object's space: 100 in the world, 1 in the interface.
  float pixelsPerUnit = 100.f;
  FIELDS(lifetime, minDistance, width, endWidth, color, endColor, material, useRealTime, layer, pixelsPerUnit)

  /// Forgets the places passed: the ribbon starts again from where the object is.
  void Clear() { points.clear(); }
  /// The places kept, the head aside.
  int PointCount() const { return static_cast<int>(points.size()); }

  void Draw(render::DrawList& list) override;

 protected:
  /// A trail that shows again starts afresh, so that no streak joins its old place to its new one.
  void OnShow() override { Clear(); }
  void LateUpdate() override;

 private:
  struct Point {
    /// In world units.
    Vec2 position{};
    double born = 0.;
  };

  std::vector<Point> points;
  double clock = 0.;
  // Kept from frame to frame for their storage.
  std::vector<Vec2> line;
  std::vector<float> along;
};

}  // namespace engine::animation
