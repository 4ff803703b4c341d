/*
 * Keeps entities in two places that must agree: a slot's mask says which components an entity has,
 * and one pool per component id holds the values and the member order. Structural changes first
 * pass a check that refuses them inside ParallelEach, then alter mask and pool together. Removed
 * values and destroyed slots are only noted at first. Update runs the systems, plays the commands
 * and then releases both, so no index is reused in mid-frame.
 */
#include "engine/ecs/world.h"

#include "engine/core/error.h"

namespace engine::ecs {

World::World() : aliveId(IdOf<detail::Alive>()), templateId(IdOf<detail::TemplateMark>()) { slots.emplace_back(); }

World::~World() {
  // Handles to the world read as absent while its systems go.
  Expire();
}

Entity World::Create() {
  // Checked before a slot is taken, so a refused call changes nothing.
  CheckStructure("create an entity");
  const std::uint32_t index = TakeSlot();
  Slot& slot = slots[index];
  slot.version = NewEntityVersion();
  slot.mask.Set(aliveId);
  PoolFor(aliveId).Join(index);
  ++entityCount;
  return {index, slot.version};
}

Entity World::CreateTemplate() {
  const Entity entity = Create();
  Join(entity.index, templateId);
  // Create counted it, but EntityCount leaves templates out; Destroy skips its decrement to match.
  --entityCount;
  return entity;
}

Entity World::Instantiate(Entity source) {
  if (!Exists(source)) Fail("cannot instantiate {}: it is gone", source);
  const Entity copy = Create();
  ComponentMask copied = slots[source.index].mask;
  // Create has already joined the alive mark, and dropping the template mark lets queries see the
  // copy.
  copied.Reset(aliveId);
  copied.Reset(templateId);
  copied.ForEach([&](ComponentId id) {
    Join(copy.index, id);
    pools[id]->Copy(source.index, copy.index);
  });
  return copy;
}

void World::Destroy(Entity entity) {
  if (!Exists(entity)) return;
  CheckStructure("destroy an entity");
  Slot& slot = slots[entity.index];
  if (!slot.mask.Test(templateId)) --entityCount;
  slot.mask.ForEach([&](ComponentId id) {
    pools[id]->Leave(entity.index);
    if (!TypeOf(id).isTag) releases.push_back({entity.index, id});
  });
  // Version 0 makes Exists fail for old handles at once, while the index waits for the frame to
  // end.
  slot = Slot{};
  destroyedSlots.push_back(entity.index);
}

int World::Matching(const QueryShape& shape, int limit) const {
  // Order does not matter here, so the smallest pool is walked.
  const PoolBase* smallest = nullptr;
  for (const ComponentId id : shape.required) {
    const PoolBase* pool = Find(id);
    if (!pool) return 0;
    if (!smallest || pool->Size() < smallest->Size()) smallest = pool;
  }
  int count = 0;
  // ShapeOf puts at least one id in `required`, so `smallest` is set here. With limit 1 the walk
  // ends at the first match.
  for (const std::uint32_t index : smallest->Members()) {
    if (slots[index].mask.Matches(shape.all, shape.none) && ++count >= limit) break;
  }
  return count;
}

void World::PlayCommands() { commands.Play(*this); }

void World::Update(float dt) {
  elapsed += dt;
  // By index: a system may add systems, which run from this frame on.
  for (std::size_t i = 0; i < systems.size(); ++i) {
    // The vector holds pointers, so this reference stays good when a system adds another and the
    // vector grows.
    System& system = *systems[i];
    if (system.Wants(*this)) Guard([&] { system.OnUpdate(dt); });
  }
  Guard([&] { PlayCommands(); });
  FreeDestroyed();
}

std::uint32_t World::TakeSlot() {
  if (!freeSlots.empty()) {
    const std::uint32_t index = freeSlots.back();
    freeSlots.pop_back();
    return index;
  }
  // Slot 0 counts towards the size but is no entity, hence the minus one.
  if (slots.size() >= Entity::kPlaceholderBit) Fail("a world holds at most {} entities", Entity::kPlaceholderBit - 1);
  slots.emplace_back();
  return static_cast<std::uint32_t>(slots.size() - 1);
}

void World::Join(std::uint32_t index, ComponentId id) {
  CheckStructure("add a component that the entity lacks");
  PoolFor(id).Join(index);
  slots[index].mask.Set(id);
}

void World::SetById(Entity entity, ComponentId id, void* value) {
  if (!Exists(entity)) return;
  if (!slots[entity.index].mask.Test(id)) Join(entity.index, id);
  // With a null value the component is still added, but nothing is moved into it.
  if (value) pools[id]->MoveIn(entity.index, value);
}

void World::RemoveById(Entity entity, ComponentId id) {
  if (!Exists(entity) || !slots[entity.index].mask.Test(id)) return;
  CheckStructure("remove a component");
  slots[entity.index].mask.Reset(id);
  pools[id]->Leave(entity.index);
  releases.push_back({entity.index, id});
}

PoolBase& World::PoolFor(ComponentId id) {
  if (id >= pools.size()) pools.resize(id + 1);
  if (!pools[id]) pools[id] = TypeOf(id).makePool();
  return *pools[id];
}

const PoolBase* World::DriverOf(const QueryShape& shape) const {
  for (const ComponentId id : shape.required) {
    if (!Find(id)) return nullptr;
  }
  // The first listed type, not the smallest pool as in Matching, because its order decides the
  // order of visits.
  return Find(shape.required.front());
}

void World::RemapEntities(FunctionRef<void(Entity&)> resolve) {
  for (std::size_t id = 0; id < pools.size(); ++id) {
    if (pools[id] && TypeOf(static_cast<ComponentId>(id)).holdsEntities) pools[id]->VisitEntities(resolve);
  }
}

void World::FreeDestroyed() {
  for (const Release& release : releases) {
    // A component removed and added again in the same frame has its bit set once more, so its new
    // value is kept.
    if (!slots[release.index].mask.Test(release.id)) pools[release.id]->Reset(release.index);
  }
  releases.clear();
  // Last destroyed, first reused.
  freeSlots.insert(freeSlots.end(), destroyedSlots.begin(), destroyedSlots.end());
  destroyedSlots.clear();
  for (auto& pool : pools) {
    if (pool) pool->Compact();
  }
}

void World::Attach(std::unique_ptr<System> system) {
  system->owner = this;
  systems.push_back(std::move(system));
}

void World::CheckStructure(const char* change) const {
  if (parallel) Fail("cannot {} inside ParallelEach: there only the visited entity's values may change", change);
}

void World::FailMissing(Entity entity, ComponentId id) const {
  if (!Exists(entity)) Fail("{} is gone; it has no {}", entity, TypeOf(id).name);
  Fail("{} has no {}", entity, TypeOf(id).name);
}

}  // namespace engine::ecs
