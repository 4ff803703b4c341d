// A query that a system declares, or one bound to a world: `Query<Translation, Velocity, Without<Frozen>>
// moving{this};`
#pragma once

#include "engine/core/ref.h"
#include "engine/ecs/query_terms.h"
#include "engine/ecs/system.h"
#include "engine/ecs/world.h"

namespace engine::ecs {

/// The terms are components (passed to the function, in order), `With<...>` (needed, not passed) and `Without<...>`
/// (refused). `World` documents the order of the visits.
template <class... Terms>
class Query {
 public:
  /// The system then runs only on frames when one of its queries matches an entity.
  explicit Query(System* owner) : owner(owner) { owner->queries.push_back(ShapeOf<Terms...>()); }
  explicit Query(World& world) : bound(world) {}
  Query(const Query&) = delete;
  Query& operator=(const Query&) = delete;

  template <class Function>
  void Each(Function&& function) const {
    Target().template Each<Terms...>(function);
  }
  template <class Function>
  void ParallelEach(Function&& function, int grain = kDefaultGrain) const {
    Target().template ParallelEach<Terms...>(function, grain);
  }
  int Count() const { return Target().template Count<Terms...>(); }
  bool Any() const { return Target().template Any<Terms...>(); }

 private:
  World& Target() const { return owner ? owner->world() : *bound; }

  Ref<System> owner;
  Ref<World> bound;
};

}  // namespace engine::ecs
