#include "foundation/utility/math_manager.h"

namespace game {
namespace {

/// Which side of the edge from `q` towards `r`, seen along the direction from `r` to `q`, the point lies on.
float Side(engine::Vec2 p, engine::Vec2 q, engine::Vec2 r) {
  return (q.y - p.y) * (q.x - r.x) - (q.x - p.x) * (q.y - r.y);
}

}  // namespace

float MathManager::Cross(engine::Vec2 a, engine::Vec2 b) { return a.x * b.y - a.y * b.x; }

bool MathManager::IsPointInRectangle(engine::Vec2 P, engine::Vec2 A, engine::Vec2 B, engine::Vec2 C, engine::Vec2 D) {
  // Opposite edges must see the point on the same side: B-C against D-A, and A-B against C-D.
  const float acrossBC = Side(P, B, C);
  const float acrossDA = (D.x - A.x) * (D.y - P.y) - (D.y - A.y) * (D.x - P.x);
  return acrossBC * acrossDA > 0.f && Side(P, A, B) * Side(P, C, D) > 0.f;
}

}  // namespace game
