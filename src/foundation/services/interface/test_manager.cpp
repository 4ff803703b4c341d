/*
 * Copies the positions once, on creation, so objects that move later leave their entities behind.
 */
#include "foundation/services/interface/test_manager.h"

#include "engine/ecs/transform.h"
#include "engine/ecs/world.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"

namespace game {

REGISTER_BEHAVIOUR(TestManager);

// Defined here, where `World` is a complete type; the header only declares it, and the
// `unique_ptr` needs the full type to delete it.
TestManager::TestManager() = default;
TestManager::~TestManager() = default;

void TestManager::OnCreate() {
  world = std::make_unique<engine::ecs::World>();
  world->AddSystem<TestJob>();
  object().VisitTree([&](engine::Object& each) {
    const engine::ecs::Entity entity = world->Create();
    world->Add(entity, engine::ecs::Translation{each.transform().Position()});
    return true;
  });
}

void TestManager::OnDestroy() { world.reset(); }

}  // namespace game
