/*
 * Reads a range from one number, used for both ends, or from a pair.
 */
#include "engine/animation/particle_emitter.h"

namespace engine::animation {

void Range::Read(const Node& node) {
  if (node.IsScalar()) {
    from = to = node.AsFloat();
    return;
  }
  const Vec2 bounds = node.AsVec2();
  from = bounds.x;
  to = bounds.y;
}

}  // namespace engine::animation
