/*
 * Links a system to its world and decides whether it runs this frame.
 */
#include "engine/ecs/system.h"

#include "engine/ecs/world.h"

namespace engine::ecs {

World& System::world() const {
  if (!owner) Fail("this system runs in no world");
  return *owner;
}

bool System::Wants(World& world) const {
  if (queries.empty()) return true;
  for (const QueryShape& shape : queries) {
    // One match settles it, so counting stops there.
    if (world.Matching(shape, 1) > 0) return true;
  }
  return false;
}

}  // namespace engine::ecs
