// Systems that keep an entity and its other half together: a scene object on an entity, an entity on a scene
// object, on the hero or on another entity, and the timed end of both halves.
#pragma once

#include "battle/entities/components/managed_components.h"
#include "battle/entities/components/pickup_components.h"
#include "battle/entities/components/tags.h"
#include "engine/ecs/query.h"
#include "engine/ecs/transform.h"

namespace game {

/// Places the scene object on its entity; an entity whose object is gone lives on.
class FollowEntitySystem : public engine::ecs::System {
 public:
  void OnUpdate(float dt) override;

 private:
  engine::ecs::Query<FollowEntityTag, engine::ecs::Translation> followers{this};
};

/// Places the entity on its scene object, and ends it once the object is gone.
class FollowGOSystem : public engine::ecs::System {
 public:
  void OnUpdate(float dt) override;

 private:
  engine::ecs::Query<FollowGameObjectTag, engine::ecs::Translation> followers{this};
};

/// Keeps the entity on the hero, at depth 5.
class FollowPlayerSystem : public engine::ecs::System {
 public:
  void OnUpdate(float dt) override;

 private:
  engine::ecs::Query<engine::ecs::Translation, engine::ecs::With<FollowTag>> followers{this};
};

/// Keeps the entity on another entity, and ends it once that one is gone.
class FollowTargetSystem : public engine::ecs::System {
 public:
  void OnUpdate(float dt) override;

 private:
  engine::ecs::Query<FollowTargetTag, engine::ecs::Translation> followers{this};
};

/// Ends an entity and its scene object together once `destroyTime` has run out, where `desSelf` asks for it.
class EntityGameObjectSystem : public engine::ecs::System {
 public:
  void OnUpdate(float dt) override;

 private:
  engine::ecs::Query<EntityGameObjectComponent> paired{this};
};

}  // namespace game
