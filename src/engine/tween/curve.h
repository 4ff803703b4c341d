// A keyframed progress curve, for eases that content defines: points of (time, value), straight between them and
// flat before the first and after the last. Unlike the built-in eases it need not run from 0 to 1.
#pragma once

#include <vector>

#include "engine/core/fields.h"

namespace engine {

class Curve {
 public:
  struct Point {
    float time = 0.f;
    float value = 0.f;
    FIELDS(time, value)
  };

  Curve() = default;
  /// The points in any order; ones of equal time keep theirs, which makes a step.
  explicit Curve(std::vector<Point> points);

  /// An empty curve is the straight line.
  float Evaluate(float t) const;
  const std::vector<Point>& Points() const { return points; }

 private:
  std::vector<Point> points;
};

}  // namespace engine
