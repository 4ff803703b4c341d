/*
 * Numbers component types for the whole process and keeps each pool's list of members. Leaving
 * only punches a hole, so the other members hold their positions until `Compact` closes the gaps.
 */
#include "engine/ecs/component_pool.h"

#include <array>
#include <atomic>
#include <mutex>

#include "engine/core/error.h"

namespace engine::ecs {
namespace {

// A fixed array, so that a type is read without a lock while another thread registers one.
struct Registry {
  std::mutex mutex;
  std::array<ComponentType, kMaxComponentTypes> types;
  std::atomic<int> count{0};
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

ComponentId RegisterComponentType(ComponentType type) {
  Registry& registry = TheRegistry();
  const std::lock_guard lock(registry.mutex);
  const int id = registry.count.load();
  if (id == kMaxComponentTypes) Fail("more than {} component types; {} is one too many", kMaxComponentTypes, type.name);
  registry.types[id] = std::move(type);
  registry.count.store(id + 1);
  return static_cast<ComponentId>(id);
}

const ComponentType& TypeOf(ComponentId id) { return TheRegistry().types[id]; }

void PoolBase::Join(std::uint32_t index) {
  // At least doubles, so that rising indices do not resize at each join: 100 places and index 100
  // give 200.
  if (index >= positions.size()) positions.resize(std::max<std::size_t>(index + 1, positions.size() * 2));
  positions[index] = static_cast<std::uint32_t>(members.size());
  members.push_back(index);
}

// The index must be a member: its position is not cleared on leaving, so a second call could blank
// another's place.
void PoolBase::Leave(std::uint32_t index) {
  members[positions[index]] = 0;
  ++holes;
}

void PoolBase::Compact() {
  if (holes == 0) return;
  std::size_t kept = 0;
  for (const std::uint32_t index : members) {
    if (index == 0) continue;
    // Rewriting in place works because `kept` never passes the place being read: 5, 0, 9 becomes
    // 5, 9, with 9 now at position 1.
    positions[index] = static_cast<std::uint32_t>(kept);
    members[kept++] = index;
  }
  members.resize(kept);
  holes = 0;
}

}  // namespace engine::ecs
