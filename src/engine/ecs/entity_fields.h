// Finds the entity handles inside a component value, so that the command buffer can swap its placeholders for the
// entities they became.
#pragma once

#include <string_view>
#include <type_traits>

#include "engine/core/fields.h"
#include "engine/ecs/entity.h"

namespace engine::ecs {

/// Whether a value of `T` can hold an `Entity`: one itself, or inside vectors, arrays, optionals or members that
/// `FIELDS(...)` lists. Handles in unlisted members stay hidden.
template <class T>
bool HoldsEntities() {
  if constexpr (std::is_same_v<T, Entity>) {
    return true;
  } else if constexpr (kIsVector<T> || kIsArray<T> || kIsOptional<T>) {
    return HoldsEntities<typename T::value_type>();
  } else if constexpr (HasFields<T> && std::is_default_constructible_v<T>) {
    // The member types are known only to the visitor, so one default value is visited once.
    static const bool holds = [] {
      bool found = false;
      T probe{};
      ForEachField(probe, [&found](std::string_view, auto& member) {
        found = found || HoldsEntities<std::remove_cvref_t<decltype(member)>>();
      });
      return found;
    }();
    return holds;
  } else {
    return false;
  }
}

/// Calls `visit(Entity&)` for every handle that `HoldsEntities` can see in `value`.
template <class T, class Visit>
void ForEachEntityIn(T& value, Visit& visit) {
  if constexpr (std::is_same_v<T, Entity>) {
    visit(value);
  } else if constexpr (kIsVector<T> || kIsArray<T>) {
    if constexpr (!std::is_same_v<typename T::value_type, bool>) {
      for (auto& item : value) ForEachEntityIn(item, visit);
    }
  } else if constexpr (kIsOptional<T>) {
    if (value) ForEachEntityIn(*value, visit);
  } else if constexpr (HasFields<T>) {
    ForEachField(value, [&visit](std::string_view, auto& member) { ForEachEntityIn(member, visit); });
  }
}

}  // namespace engine::ecs
