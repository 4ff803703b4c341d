// The spawner's traps: an entity that slides along the field with a scene object riding on it, which after its
// time turns into the trap's second look.
#include <fmt/format.h>

#include "battle/entities/components/enemy_components.h"
#include "battle/entities/components/hazard_components.h"
#include "battle/entities/components/managed_components.h"
#include "battle/entities/spawner.h"
#include "engine/core/resources.h"
#include "engine/ecs/transform.h"
#include "engine/ecs/world.h"
#include "engine/scene/instantiate.h"

namespace game {

using engine::Vec3;
using engine::ecs::Entity;

namespace {

constexpr float kTrapSeconds = 10.f;

/// The trap's scene object, or null when the content has none of that name.
engine::Object* PlaceTrapObject(const std::string& name, Vec3 position) {
  if (!engine::resources::Has("template", name)) return nullptr;
  engine::Object& object = engine::Instantiate(name);
  object.transform().SetPosition(position);
  return &object;
}

}  // namespace

void Spawner::SpawnTrap(int id, Vec3 pos) {
  const Entity trap = EntityManagerProxy().Instantiate(trapEntitys.at(id - 1));
  EntityManagerProxy().Set(trap, engine::ecs::Translation{pos});
  StartRoutine(delayInsTrap(id, kTrapSeconds, trap));
}

void Spawner::SpawnAllocTrap(int index, int style, Vec3 pos) {
  static_cast<void>(style);
  const Entity trap = EntityManagerProxy().Instantiate(trapEntitys.at(index));
  EntityManagerProxy().Set(trap, engine::ecs::Translation{pos});
  StartRoutine(delayInsTrap(index, kTrapSeconds, trap));
}

engine::Routine Spawner::delayInsTrap(int n, float lifetime, Entity trap) {
  engine::ecs::World& world = EntityManagerProxy();
  const Vec3 start = world.Get<engine::ecs::Translation>(trap).value;
  engine::Ref<engine::Object> first = PlaceTrapObject(fmt::format("Traps/Trap{}", n), start);
  world.Add(trap, PrefabTag{.prefab = first});
  // Every kind drifts down the field.
  world.Set(trap, TrapTag{.TrapID = 1, .keepTime = lifetime});
  world.Add(trap, Lifetime{lifetime});
  co_await engine::WaitSeconds(lifetime);
  const Vec3 last = first ? first->transform().Position() : start;
  PlaceTrapObject(fmt::format("Traps/Trap{0}_{0}", n), last);
  if (engine::Object* shown = first.Get()) shown->Destroy();
}

}  // namespace game
