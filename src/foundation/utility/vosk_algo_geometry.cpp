/*
 * Plane geometry on x and y, plus a draw of distinct random integers. The crossing test and the
 * box test share one range helper, so segment ends may come in either order and points on an end
 * count as inside. Nothing here is stored between calls. "No crossing" is reported as the zero
 * vector, the same value that a crossing at the origin gives.
 */
#include "foundation/utility/vosk_algo.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"

namespace game {
namespace {

// A NaN compares false with everything, so it is never between; the parallel case further down
// relies on this.
bool Between(float value, float a, float b) { return value >= std::min(a, b) && value <= std::max(a, b); }

}  // namespace

engine::Vec3 VoskAlgo::CalculateCrossPoint(engine::Vec3 lineAStart, engine::Vec3 lineAEnd, engine::Vec3 lineBStart,
                                           engine::Vec3 lineBEnd) {
  const bool aVertical = lineAStart.x == lineAEnd.x;
  const bool bVertical = lineBStart.x == lineBEnd.x;
  // After this line at most one of the two lines is vertical, so every branch below has a finite
  // slope to work with.
  if ((aVertical && bVertical) || (lineAStart.y == lineAEnd.y && lineBStart.y == lineBEnd.y)) return {};
  // B's slope is infinite when B is vertical; it is then not used.
  const float kB = (lineBEnd.y - lineBStart.y) / (lineBEnd.x - lineBStart.x);
  // Each line is taken as y = k * x + b. For A from (0,0) to (4,4) and B from (0,4) to (4,0), kA =
  // 1, bA = 0, kB = -1 and bB = 4, so x = (0 - 4) / (-1 - 1) = 2 and y = 2.
  const float bB = lineBStart.y - lineBStart.x * kB;
  float x = 0.f, y = 0.f;
  if (!aVertical) {
    const float kA = (lineAEnd.y - lineAStart.y) / (lineAEnd.x - lineAStart.x);
    const float bA = lineAStart.y - lineAStart.x * kA;
    if (!bVertical) {
      // Parallel lines divide by zero: x is then infinite or undefined and fails the test below.
      x = (bA - bB) / (kB - kA);
      y = kB * x + bB;
    } else {
      x = lineBStart.x;
      y = x * kA + bA;
    }
  } else {
    x = lineAStart.x;
    y = x * kB + bB;
  }
  // Up to here the lines were endless; the point counts only if it lies within the extent of both
  // segments.
  const bool onBoth = Between(x, lineAStart.x, lineAEnd.x) && Between(y, lineAStart.y, lineAEnd.y) &&
                      Between(x, lineBStart.x, lineBEnd.x) && Between(y, lineBStart.y, lineBEnd.y);
  return onBoth ? engine::Vec3{x, y, 0.f} : engine::Vec3{};
}

std::vector<int> VoskAlgo::GetRandom(int minValue, int maxValue, int count, int /*type*/) {
  std::vector<int> pool;
  for (int value = minValue; value <= maxValue; ++value) pool.push_back(value);
  // An inverted range leaves the pool empty, so a positive count ends up here, while a count of
  // zero or less passes and gives an empty list.
  if (count > static_cast<int>(pool.size())) {
    engine::Fail("{} distinct numbers cannot be drawn from {}..{}", count, minValue, maxValue);
  }
  std::vector<int> drawn;
  for (int i = 0; i < count; ++i) {
    // The bound follows the pool, which loses the drawn number each turn; that is what keeps the
    // results distinct. Index 2 of 1..5 takes 3 and leaves 1, 2, 4, 5.
    const int at = engine::rng::Int(0, static_cast<int>(pool.size()));
    drawn.push_back(pool[at]);
    pool.erase(pool.begin() + at);
  }
  return drawn;
}

bool VoskAlgo::HitHex(engine::Vec2 point, engine::Vec2 cellPoint, float sideLength) {
  const float dy = std::abs(point.y - cellPoint.y);
  const float dx = std::abs(point.x - cellPoint.x);
  if (dy > sideLength) return false;
  // A pointy-top hexagon: half its width is side * sqrt(3) / 2, and its slanted edges fall by 1 / sqrt(3).
  constexpr float kHalfWidthPerSide = 0.866f;
  constexpr float kSqrt3 = 1.732f;
  if (dx >= sideLength * kHalfWidthPerSide) return false;
  // The allowed height shrinks with the distance from the middle. With side 1 and dx 0.5 it is 1 -
  // 0.289 = 0.711, so dy 0.7 hits and dy 0.75 misses. A point exactly on the edge misses.
  return sideLength - dy > dx / kSqrt3;
}

// Tests the upright box that the two points span, not the distance to the line: for (0,0) and
// (4,4) the point (1,3) counts.
bool VoskAlgo::IsInsideLine(engine::Vec2 start, engine::Vec2 end, float x, float y) {
  return Between(x, start.x, end.x) && Between(y, start.y, end.y);
}

float VoskAlgo::GetAngleFormTwoPoint(engine::Vec2 from, engine::Vec2 to) {
  // The direction runs from `to` towards `from`, and unit length keeps x within the range `acos`
  // accepts.
  const engine::Vec2 direction = engine::Normalize(from - to);
  const float angle = std::acos(direction.x) * engine::kDegreesPerRadian;
  // `acos` yields only 0 to 180 degrees, so the sign of y picks the half. From (0,0) to (0,1) the
  // direction is (0,-1), which gives -90.
  return direction.y < 0.f ? -angle : angle;
}

}  // namespace game
