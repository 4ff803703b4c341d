// The entity store of one battle: entities and their components, queries over them, the ordered systems and the
// command buffer. A world is disposed after its battle, and its handles never find anything in the next one.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/ref.h"
#include "engine/ecs/command_buffer.h"
#include "engine/ecs/component_pool.h"
#include "engine/ecs/entity.h"
#include "engine/ecs/parallel_for.h"
#include "engine/ecs/query_terms.h"
#include "engine/ecs/system.h"

namespace engine::ecs {

/// Queries with at most this many candidates run inline in `ParallelEach`.
inline constexpr int kDefaultGrain = 256;

/// Order: `Each` visits entities in the order they received the query's first listed component (or `With` type), so
/// put a rare one first; `EachEntity` and a query that needs nothing visit them in creation order. Destroying and
/// removing never reorder the rest. While a query runs, changes count at once for the entities still ahead of it,
/// but one that joins its order meanwhile (a new entity, or one just given the first listed component) waits for the
/// next run.
///
/// References: a component reference (from `Get`, `Add` or a query) stays good while its entity keeps the component,
/// however many entities come and go. After `Remove` or `Destroy` it points at a value that nobody sees, until
/// `Update` ends and the place may be reused.
///
/// Direct calls act at once, also inside a query's function. Inside `ParallelEach` only reads and in-place writes
/// are allowed: creating, destroying, adding a type an entity lacks, removing, and the command buffer fail there.
class World : public Tracked {
 public:
  World();
  ~World() override;
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  Entity Create();
  /// A template is an entity that no query and no scan sees, kept to be instantiated and changed like any other.
  Entity CreateTemplate();
  /// A live copy of every component of a template or of a live entity. Fails when `source` is gone.
  Entity Instantiate(Entity source);
  /// Nothing for a null or gone entity.
  void Destroy(Entity entity);
  bool Exists(Entity entity) const {
    return entity.index < slots.size() && entity.version != 0 && slots[entity.index].version == entity.version;
  }
  bool IsTemplate(Entity entity) const { return Exists(entity) && slots[entity.index].mask.Test(templateId); }
  /// Live entities, templates aside.
  int EntityCount() const { return entityCount; }

  template <class T>
  bool Has(Entity entity) const {
    return Exists(entity) && slots[entity.index].mask.Test(IdOf<T>());
  }
  /// Fails when the entity is gone or lacks the component.
  template <class T>
  T& Get(Entity entity) {
    if (T* found = TryGet<T>(entity)) return *found;
    FailMissing(entity, IdOf<T>());
  }
  template <class T>
  T* TryGet(Entity entity) {
    if (!Exists(entity)) return nullptr;
    const ComponentId id = IdOf<T>();
    if (!slots[entity.index].mask.Test(id)) return nullptr;
    if constexpr (kIsTag<T>) {
      return &TagValue<T>();
    } else {
      return &static_cast<Pool<T>&>(*pools[id]).At(entity.index);
    }
  }
  /// Insert or overwrite, the same as `Set`. On a null or gone entity it does nothing and returns a scratch value.
  template <class T>
  T& Add(Entity entity, T value = T{}) {
    return Set<T>(entity, std::move(value));
  }
  template <class T>
  T& Set(Entity entity, T value);
  /// Nothing when the entity is gone or lacks the component.
  template <class T>
  void Remove(Entity entity) {
    RemoveById(entity, IdOf<T>());
  }

  /// `function(Entity, A&, B&...)` or `function(A&, B&...)`, with the components that `Terms` pass, in order.
  template <class... Terms, class Function>
  void Each(Function&& function);
  /// The visits of `Each`, spread over worker threads when there are more than `grain` candidates. Each call may
  /// touch only its own entity's values; then the result is exactly the serial one.
  template <class... Terms, class Function>
  void ParallelEach(Function&& function, int grain = kDefaultGrain);
  template <class... Terms>
  int Count() const {
    return Matching(ShapeOf<Terms...>(), std::numeric_limits<int>::max());
  }
  template <class... Terms>
  bool Any() const {
    return Matching(ShapeOf<Terms...>(), 1) > 0;
  }
  /// `function(Entity)` for every live entity but the templates, in creation order.
  template <class Function>
  void EachEntity(Function&& function) {
    Each<>(function);
  }
  /// How many entities match, counting no further than `limit`.
  int Matching(const QueryShape& shape, int limit) const;

  /// The one command buffer; `Update` plays it after the systems.
  CommandBuffer& Commands() { return commands; }
  void PlayCommands();

  /// Systems run in the order they were added.
  template <class S, class... Args>
  S& AddSystem(Args&&... args);
  /// Runs the systems, plays the command buffer, then frees the slots of what was destroyed.
  void Update(float dt);
  /// The sum of the dt given to `Update`, this frame's included.
  double ElapsedTime() const { return elapsed; }

 private:
  friend class CommandBuffer;

  struct Slot {
    ComponentMask mask;
    /// 0 while free.
    std::uint32_t version = 0;
  };
  /// A value to reset once the frame is over, unless its entity has the component again by then.
  struct Release {
    std::uint32_t index;
    ComponentId id;
  };
  class ParallelScope;

  template <class T>
  static T& TagValue() {
    static T value;
    return value;
  }
  template <class T>
  static T& Discarded(T value) {
    if constexpr (kIsTag<T>) {
      return TagValue<T>();
    } else {
      static thread_local T scratch;
      scratch = std::move(value);
      return scratch;
    }
  }
  template <class T>
  Pool<T>* ColumnOf() {
    if constexpr (kIsTag<T>) {
      return nullptr;
    } else {
      return static_cast<Pool<T>*>(pools[IdOf<T>()].get());
    }
  }
  template <class T>
  static T& ValueIn(Pool<T>* column, std::uint32_t index) {
    if constexpr (kIsTag<T>) {
      return TagValue<T>();
    } else {
      return column->At(index);
    }
  }
  template <class... Passed, class Function>
  void Rows(detail::TypeList<Passed...>, const QueryShape& shape, const PoolBase& driver, int begin, int end,
            Function& function);

  std::uint32_t TakeSlot();
  void Join(std::uint32_t index, ComponentId id);
  void SetById(Entity entity, ComponentId id, void* value);
  void RemoveById(Entity entity, ComponentId id);
  PoolBase& PoolFor(ComponentId id);
  const PoolBase* Find(ComponentId id) const { return id < pools.size() ? pools[id].get() : nullptr; }
  /// The pool whose order `Each` follows, or null when some needed type has no pool and nothing can match.
  const PoolBase* DriverOf(const QueryShape& shape) const;
  void RemapEntities(FunctionRef<void(Entity&)> resolve);
  void FreeDestroyed();
  void Attach(std::unique_ptr<System> system);
  void CheckStructure(const char* change) const;
  [[noreturn]] void FailMissing(Entity entity, ComponentId id) const;

  /// Slot 0 is never an entity: pools mark their holes with it, and its empty mask matches no query.
  std::vector<Slot> slots;
  std::vector<std::uint32_t> freeSlots;
  /// Freed only when the frame ends, so that a reference into a destroyed entity is not reused meanwhile.
  std::vector<std::uint32_t> destroyedSlots;
  std::vector<Release> releases;
  std::vector<std::unique_ptr<PoolBase>> pools;
  std::vector<std::unique_ptr<System>> systems;
  CommandBuffer commands;
  ComponentId aliveId;
  ComponentId templateId;
  int entityCount = 0;
  double elapsed = 0.;
  bool parallel = false;
};

template <class T>
T& World::Set(Entity entity, T value) {
  if (!Exists(entity)) return Discarded<T>(std::move(value));
  const ComponentId id = IdOf<T>();
  if (!slots[entity.index].mask.Test(id)) Join(entity.index, id);
  if constexpr (kIsTag<T>) {
    return TagValue<T>();
  } else {
    T& stored = static_cast<Pool<T>&>(*pools[id]).Ensure(entity.index);
    stored = std::move(value);
    return stored;
  }
}

template <class... Passed, class Function>
void World::Rows(detail::TypeList<Passed...>, const QueryShape& shape, const PoolBase& driver, int begin, int end,
                 Function& function) {
  const std::tuple<Pool<Passed>*...> columns{ColumnOf<Passed>()...};
  const auto visitRows = [&](auto matches) {
    std::apply(
        [&](Pool<Passed>*... column) {
          for (int row = begin; row < end; ++row) {
            // Indexed afresh each time: the function may add entities, which may move these arrays.
            const std::uint32_t index = driver.Members()[row];
            const Slot& slot = slots[index];
            if (!matches(slot.mask)) continue;
            const Entity entity{index, slot.version};
            if constexpr (std::is_invocable_v<Function&, Entity, Passed&...>) {
              function(entity, ValueIn<Passed>(column, index)...);
            } else {
              static_assert(std::is_invocable_v<Function&, Passed&...>,
                            "a query's function takes (Entity, components...) or (components...)");
              function(ValueIn<Passed>(column, index)...);
            }
          }
        },
        columns);
  };
  // Most queries name types of one word of the mask; then one word per entity is tested, not all.
  if (const int word = ComponentMask::CommonWord(shape.all, shape.none); word >= 0) {
    const std::uint64_t all = shape.all.Word(word);
    const std::uint64_t none = shape.none.Word(word);
    visitRows(
        [=](const ComponentMask& mask) { return (((mask.Word(word) & all) ^ all) | (mask.Word(word) & none)) == 0; });
  } else {
    // Copies, so that the compiler may keep them in registers across the calls.
    const ComponentMask all = shape.all;
    const ComponentMask none = shape.none;
    visitRows([&](const ComponentMask& mask) { return mask.Matches(all, none); });
  }
}

template <class... Terms, class Function>
void World::Each(Function&& function) {
  const QueryShape& shape = ShapeOf<Terms...>();
  const PoolBase* driver = DriverOf(shape);
  if (!driver) return;
  Rows(detail::PassedOf<Terms...>{}, shape, *driver, 0, static_cast<int>(driver->Members().size()), function);
}

class World::ParallelScope {
 public:
  explicit ParallelScope(World& world)
      : world(world),
        wasParallel(std::exchange(world.parallel, true)),
        wasLocked(std::exchange(world.commands.locked, true)) {}
  ~ParallelScope() {
    world.parallel = wasParallel;
    world.commands.locked = wasLocked;
  }
  ParallelScope(const ParallelScope&) = delete;
  ParallelScope& operator=(const ParallelScope&) = delete;

 private:
  World& world;
  bool wasParallel;
  bool wasLocked;
};

template <class... Terms, class Function>
void World::ParallelEach(Function&& function, int grain) {
  const QueryShape& shape = ShapeOf<Terms...>();
  const PoolBase* driver = DriverOf(shape);
  if (!driver) return;
  const int end = static_cast<int>(driver->Members().size());
  const ParallelScope scope(*this);
  ParallelFor(end, grain, [&](int begin, int finish) {
    Rows(detail::PassedOf<Terms...>{}, shape, *driver, begin, finish, function);
  });
}

template <class S, class... Args>
S& World::AddSystem(Args&&... args) {
  static_assert(std::is_base_of_v<System, S>, "a system derives from ecs::System");
  auto system = std::make_unique<S>(std::forward<Args>(args)...);
  S& added = *system;
  Attach(std::move(system));
  return added;
}

}  // namespace engine::ecs
