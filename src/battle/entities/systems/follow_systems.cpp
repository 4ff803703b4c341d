/*
 * Copies positions between paired halves every frame and ends what has lost its partner. The
 * direction differs by system: `FollowEntitySystem` writes to the scene object, the others write
 * to the entity. Only the hero follower splits its work across jobs, since it needs nothing but
 * one position read beforehand.
 */
#include "battle/entities/systems/follow_systems.h"

#include "battle/entities/systems/job_grain.h"
#include "battle/heroes/hero_manager.h"
#include "engine/scene/object.h"

namespace game {

using engine::ecs::Entity;
using engine::ecs::Translation;

void FollowEntitySystem::OnUpdate(float) {
  followers.Each([](FollowEntityTag& tag, Translation& place) {
    if (engine::Object* object = tag.TargetGameObject.Get()) object->transform().SetPosition(place.value);
  });
}

void FollowGOSystem::OnUpdate(float) {
  engine::ecs::CommandBuffer& commands = world().Commands();
  followers.Each([&](Entity entity, FollowGameObjectTag& tag, Translation& place) {
    // The handle gives null once the object is gone, which is the signal to end the entity.
    if (const engine::Object* object = tag.TargetGameObject.Get()) {
      place.value = object->transform().Position();
    } else {
      commands.Destroy(entity);
    }
  });
}

void FollowPlayerSystem::OnUpdate(float) {
  const engine::Vec3 hero = HeroManager::POS();
  followers.ParallelEach([hero](Translation& place) { place.value = {hero.x, hero.y, 5.f}; }, kBattleJobGrain);
}

void FollowTargetSystem::OnUpdate(float) {
  engine::ecs::World& world = this->world();
  followers.Each([&](Entity entity, FollowTargetTag& tag, Translation& place) {
    // A target that has no position counts as gone too.
    if (const Translation* target = world.TryGet<Translation>(tag.TargetEntity)) {
      place.value = target->value;
    } else {
      world.Commands().Destroy(entity);
    }
  });
}

void EntityGameObjectSystem::OnUpdate(float dt) {
  engine::ecs::CommandBuffer& commands = world().Commands();
  paired.Each([&](Entity entity, EntityGameObjectComponent& pair) {
    // The countdown starts only when `desSelf` is set; a `destroyTime` of 0 then ends the pair in
    // the same frame.
    if (!pair.desSelf) return;
    pair.destroyTime -= dt;
    if (pair.destroyTime > 0.f) return;
    if (engine::Object* object = pair.gameobject.Get()) object->Destroy();
    commands.Destroy(entity);
  });
}

}  // namespace game
