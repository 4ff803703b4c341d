// A move from where the transform is through a list of points, at an even speed along the way: the distance along
// the path, not the parameter of its pieces, follows the eased progress.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/object.h"
#include "engine/tween/record.h"
#include "engine/tween/transform_tweens.h"

namespace engine::tween_detail {

class PathRecord final : public Record {
 public:
  PathRecord(Object& object, std::vector<Vec2> points, float duration, PathCurve curve, Space space);

 private:
  void Capture() override;
  float Distance() const override { return lengths.empty() ? 0.f : lengths.back(); }
  void Apply(int at, float progress) override;

  Vec2 Read() const;
  void Write(const Vec2& position) const;
  /// The point at a parameter: the piece's index plus how far along it.
  Vec2 PointAt(float parameter) const;
  /// The parameter at a distance along the path.
  float ParameterAt(float distance) const;

  Ref<Object> object;
  PathCurve curve;
  Space space;
  /// The start, then the given points.
  std::vector<Vec2> points;
  /// The distance along the path at each of `samples` even steps of the parameter, from 0.
  std::vector<float> lengths;
  int samplesPerPiece = 1;
};

}  // namespace engine::tween_detail
