// The world's deferred changes, recorded while the systems run and played after the last one.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/error.h"
#include "engine/ecs/component_pool.h"
#include "engine/ecs/entity.h"

namespace engine::ecs {

class World;

/// Commands play in the order recorded. A created or instantiated entity is a placeholder until then; at playback
/// every placeholder becomes its entity in the commands and in the components of the world (see `HoldsEntities`); one
/// kept outside the world, say in a system's field, stays a placeholder and finds nothing.
/// Commands on an entity that is gone by then (or null) do nothing; so does instantiating one. Main thread only.
class CommandBuffer {
 public:
  Entity Create();
  /// The copy is made at playback, of what the source holds then.
  Entity Instantiate(Entity source);

  /// Insert or overwrite, as `Set`.
  template <class T>
  void Add(Entity entity, T value = T{}) {
    CheckOpen();
    const ComponentId id = IdOf<T>();
    std::uint32_t payload = 0;
    if constexpr (!kIsTag<T>) payload = Keep<T>(id, std::move(value));
    Record({Op::Set, id, payload, entity});
  }
  template <class T>
  void Set(Entity entity, T value) {
    Add<T>(entity, std::move(value));
  }
  template <class T>
  void Remove(Entity entity) {
    Record({Op::Remove, IdOf<T>(), 0, entity});
  }
  void Destroy(Entity entity);

  bool Empty() const { return commands.empty(); }

 private:
  friend class World;

  enum class Op : std::uint8_t { Create, Instantiate, Set, Remove, Destroy };
  struct Command {
    Op op;
    ComponentId component = 0;
    std::uint32_t payload = 0;
    Entity target;
    Entity source;
  };

  /// The values of one component type that `Set` commands carry.
  class PayloadsBase {
   public:
    virtual ~PayloadsBase() = default;
    virtual void* At(std::uint32_t payload) = 0;
    virtual void Clear() = 0;
  };
  template <class T>
  class Payloads final : public PayloadsBase {
   public:
    void* At(std::uint32_t payload) override { return &values[payload]; }
    void Clear() override { values.clear(); }
    std::vector<T> values;
  };

  /// What each placeholder of this frame became.
  class Placeholders {
   public:
    Entity Issue();
    void Bind(Entity placeholder, Entity real);
    /// The entity a placeholder of this frame became; any other handle as it is.
    Entity Resolve(Entity entity) const;
    bool Empty() const { return entries.empty(); }
    void Clear() { entries.clear(); }

   private:
    struct Entry {
      std::uint32_t version = 0;
      Entity real;
    };
    std::vector<Entry> entries;
  };

  template <class T>
  std::uint32_t Keep(ComponentId id, T value) {
    if (id >= payloads.size()) payloads.resize(id + 1);
    if (!payloads[id]) payloads[id] = std::make_unique<Payloads<T>>();
    auto& values = static_cast<Payloads<T>&>(*payloads[id]).values;
    values.push_back(std::move(value));
    return static_cast<std::uint32_t>(values.size() - 1);
  }

  void CheckOpen() const;
  void Record(const Command& command);
  void Play(World& world);

  std::vector<Command> commands;
  std::vector<std::unique_ptr<PayloadsBase>> payloads;
  Placeholders placeholders;
  /// Set while a parallel query runs: recording then would race.
  bool locked = false;
};

}  // namespace engine::ecs
