// One step of the battle's entity processing: its world runs it once a frame, in the order the systems were added.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/ecs/query_terms.h"

namespace engine::ecs {

class World;

/// Declare the queries as members, `Query<Translation, Velocity> moving{this};`, and keep any cooldown in fields:
/// the system runs on a frame only when one of its queries matches an entity (one without queries runs every frame).
class System : public Tracked {
 public:
  System() = default;
  System(const System&) = delete;
  System& operator=(const System&) = delete;

  /// Also with dt 0, while the battle is paused. What it throws is reported and the next system runs.
  virtual void OnUpdate(float dt) = 0;

  /// The world that runs this system; fails before `World::AddSystem`.
  World& world() const;

 private:
  friend class World;
  template <class...>
  friend class Query;

  bool Wants(World& world) const;

  std::vector<QueryShape> queries;
  Ref<World> owner;
};

}  // namespace engine::ecs
