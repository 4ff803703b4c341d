/*
 * Moves an object along a polyline or a Catmull-Rom curve at a pace set by distance. Capture puts
 * the current place in front of the points and builds a table of running lengths. Apply then turns
 * progress into a distance, ParameterAt looks that up in the table, and PointAt gives the place to
 * write.
 */
#include "engine/tween/path_record.h"

#include <algorithm>
#include <cmath>

namespace engine::tween_detail {
namespace {

// Enough for curves that look smooth at interface sizes; straight pieces need only their ends.
constexpr int kCurveSamples = 16;

// Passes through p1 at t = 0 and p2 at t = 1; p0 and p3 only bend it.
Vec2 CatmullRom(const Vec2& p0, const Vec2& p1, const Vec2& p2, const Vec2& p3, float t) {
  const float t2 = t * t, t3 = t2 * t;
  return (p1 * 2.f + (p2 - p0) * t + (p0 * 2.f - p1 * 5.f + p2 * 4.f - p3) * t2 +
          (p1 * 3.f - p0 - p2 * 3.f + p3) * t3) *
         0.5f;
}

}  // namespace

PathRecord::PathRecord(Object& object, std::vector<Vec2> points, float duration, PathCurve curve, Space space)
    : Record(object.Life(), object.Life(), duration),
      object(object),
      curve(curve),
      space(space),
      points(std::move(points)) {}

Vec2 PathRecord::Read() const {
  const Transform& transform = object->transform();
  return space == Space::World ? XY(transform.Position()) : XY(transform.LocalPosition());
}

// The two-component setters leave the depth as it is.
void PathRecord::Write(const Vec2& position) const {
  Transform& transform = object->transform();
  if (space == Space::World) {
    transform.SetPosition(position);
  } else {
    transform.SetLocalPosition(position);
  }
}

// Must run once only, since each run adds another start point. Begin reads Distance straight after
// it, so the table has to be complete here.
void PathRecord::Capture() {
  points.insert(points.begin(), Read());
  samplesPerPiece = curve == PathCurve::CatmullRom ? kCurveSamples : 1;
  const int samples = (Count(points) - 1) * samplesPerPiece;
  lengths.assign(1, 0.f);
  Vec2 last = points.front();
  for (int i = 1; i <= samples; ++i) {
    const Vec2 next = PointAt(static_cast<float>(i) / static_cast<float>(samplesPerPiece));
    // Adds straight chords, so a curve's length comes out slightly short of the true one.
    lengths.push_back(lengths.back() + engine::Distance(last, next));
    last = next;
  }
}

Vec2 PathRecord::PointAt(float parameter) const {
  const int last = Count(points) - 1;
  // The last parameter belongs to the end of the last piece, not to a piece after it.
  const int piece = std::clamp(static_cast<int>(parameter), 0, std::max(last - 1, 0));
  if (last <= 0) return points.front();
  const float t = std::clamp(parameter - static_cast<float>(piece), 0.f, 1.f);
  const Vec2& a = points[piece];
  const Vec2& b = points[piece + 1];
  if (curve == PathCurve::Linear) return Lerp(a, b, t);
  // The ends repeat themselves, so that the curve starts and stops on them.
  const Vec2& before = points[std::max(piece - 1, 0)];
  const Vec2& after = points[std::min(piece + 2, last)];
  return CatmullRom(before, a, b, after, t);
}

// For points (0,0), (3,0), (3,4) on straight lines the table is 0, 3, 7. Distance 3.5 falls an
// eighth into the second piece, so the parameter is 1.125 and the point (3, 0.5).
float PathRecord::ParameterAt(float distance) const {
  const auto above = std::ranges::upper_bound(lengths, distance);
  if (above == lengths.begin()) return 0.f;
  if (above == lengths.end()) return static_cast<float>(Count(lengths) - 1) / static_cast<float>(samplesPerPiece);
  const auto below = above - 1;
  const float step = *above - *below;
  const float along = step > 0.f ? (distance - *below) / step : 0.f;
  return (static_cast<float>(below - lengths.begin()) + along) / static_cast<float>(samplesPerPiece);
}

void PathRecord::Apply([[maybe_unused]] int at, float progress) {
  // An ease that overshoots is held at the ends, so the object never leaves the path.
  if (progress <= 0.f) return Write(points.front());
  if (progress >= 1.f) return Write(points.back());
  Write(PointAt(ParameterAt(progress * lengths.back())));
}

}  // namespace engine::tween_detail
