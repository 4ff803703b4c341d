#include "engine/tween/curve.h"

#include <algorithm>

namespace engine {

Curve::Curve(std::vector<Point> unsorted) : points(std::move(unsorted)) {
  std::ranges::stable_sort(points, {}, &Point::time);
}

float Curve::Evaluate(float t) const {
  if (points.empty()) return t;
  if (t <= points.front().time) return points.front().value;
  if (t >= points.back().time) return points.back().value;
  // The first point later than t; the one before it is at or before t.
  const auto after = std::ranges::upper_bound(points, t, {}, &Point::time);
  const Point& a = *(after - 1);
  const Point& b = *after;
  return a.value + (b.value - a.value) * ((t - a.time) / (b.time - a.time));
}

}  // namespace engine
