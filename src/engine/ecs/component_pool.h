// Where a world keeps the values of one component type, and the process-wide numbering of component types.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/type_name.h"
#include "engine/ecs/component_mask.h"
#include "engine/ecs/entity_fields.h"
#include "engine/ecs/function_ref.h"

namespace engine::ecs {

/// An empty struct is a tag: it costs its bit in the entity's mask and a place in its pool's member list, no value.
template <class T>
inline constexpr bool kIsTag = std::is_empty_v<T>;

class PoolBase;

struct ComponentType {
  std::string name;
  bool isTag = false;
  bool holdsEntities = false;
  std::unique_ptr<PoolBase> (*makePool)() = nullptr;
};

/// Safe from any thread. Fails past `kMaxComponentTypes`.
ComponentId RegisterComponentType(ComponentType type);
const ComponentType& TypeOf(ComponentId id);

/// The entities that have one component type, in the order they received it, and (below, in `Pool`) its values.
class PoolBase {
 public:
  virtual ~PoolBase() = default;

  /// Entity indices; 0, the index no entity ever gets, marks a hole that `Compact` closes.
  const std::vector<std::uint32_t>& Members() const { return members; }
  int Size() const { return static_cast<int>(members.size()) - holes; }

  void Join(std::uint32_t index);
  void Leave(std::uint32_t index);
  /// Closes the holes, keeping the order. Only while nothing iterates.
  void Compact();

  /// `to` takes a copy of the value of `from`.
  virtual void Copy(std::uint32_t /*from*/, std::uint32_t /*to*/) {}
  /// Moves `*value`, a value of this pool's type, into the entity's place.
  virtual void MoveIn(std::uint32_t /*index*/, void* /*value*/) {}
  /// Back to a default value, so that a gone entity holds no memory.
  virtual void Reset(std::uint32_t /*index*/) {}
  virtual void VisitEntities(FunctionRef<void(Entity&)> /*visit*/) {}

 private:
  std::vector<std::uint32_t> members;
  /// Where each entity index stands in `members`.
  std::vector<std::uint32_t> positions;
  int holes = 0;
};

/// Values live in fixed pages indexed by entity index, so that a reference stays good while others come and go.
template <class T>
class Pool final : public PoolBase {
 public:
  T& At(std::uint32_t index) { return pages[index >> kPageShift][index & kPageMask]; }

  T& Ensure(std::uint32_t index) {
    const std::size_t page = index >> kPageShift;
    if (page >= pages.size()) pages.resize(page + 1);
    if (!pages[page]) pages[page] = std::make_unique<T[]>(kPageSize);
    return At(index);
  }

  void Copy(std::uint32_t from, std::uint32_t to) override { Ensure(to) = At(from); }
  void MoveIn(std::uint32_t index, void* value) override { Ensure(index) = std::move(*static_cast<T*>(value)); }
  void Reset(std::uint32_t index) override { At(index) = T{}; }

  void VisitEntities(FunctionRef<void(Entity&)> visit) override {
    if constexpr (!std::is_empty_v<T>) {
      for (const std::uint32_t index : Members()) {
        if (index != 0) ForEachEntityIn(At(index), visit);
      }
    }
  }

 private:
  static constexpr std::uint32_t kPageShift = 8;
  static constexpr std::uint32_t kPageSize = 1u << kPageShift;
  static constexpr std::uint32_t kPageMask = kPageSize - 1;

  std::vector<std::unique_ptr<T[]>> pages;
};

template <class T>
std::unique_ptr<PoolBase> MakePool() {
  if constexpr (kIsTag<T>) {
    return std::make_unique<PoolBase>();
  } else {
    return std::make_unique<Pool<T>>();
  }
}

template <class T>
ComponentId IdOf() {
  static_assert(std::is_same_v<T, std::remove_cvref_t<T>>, "name the plain component type");
  static_assert(std::is_default_constructible_v<T> && std::is_copy_assignable_v<T>,
                "a component is a copyable struct with a default value");
  static const ComponentId id =
      RegisterComponentType({TypeName(typeid(T)), kIsTag<T>, HoldsEntities<T>(), &MakePool<T>});
  return id;
}

}  // namespace engine::ecs
