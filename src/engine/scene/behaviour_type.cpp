/*
 * Owns each registered type in a map by name and points to the same entry from a map by C++ type.
 * Those pointers stay good because std::map never moves its entries and nothing here removes one.
 */
#include "engine/scene/behaviour_type.h"

#include <map>
#include <typeindex>

namespace engine {
namespace {

struct Registry {
  std::map<std::string, BehaviourType, std::less<>> byName;
  std::map<std::type_index, const BehaviourType*> byType;
};

Registry& TheRegistry() {
  // Built on first use, because REGISTER_BEHAVIOUR runs in static initialisers, whose order across
  // source files is not fixed.
  static Registry registry;
  return registry;
}

}  // namespace

void BehaviourType::Register(BehaviourType type) {
  Registry& registry = TheRegistry();
  const std::type_info& info = *type.type;
  std::string name = type.name;
  const auto [entry, added] = registry.byName.emplace(name, std::move(type));
  if (!added) Fail("two behaviours are called {}", name);
  registry.byType[info] = &entry->second;
}

const BehaviourType* BehaviourType::Find(std::string_view name) {
  const Registry& registry = TheRegistry();
  const auto found = registry.byName.find(name);
  return found == registry.byName.end() ? nullptr : &found->second;
}

const BehaviourType* BehaviourType::Of(const Behaviour& behaviour) {
  const Registry& registry = TheRegistry();
  // typeid sees the object's most derived type, so an unregistered subclass of a registered type
  // gives null.
  const auto found = registry.byType.find(typeid(behaviour));
  return found == registry.byType.end() ? nullptr : found->second;
}

std::vector<const BehaviourType*> BehaviourType::All() {
  std::vector<const BehaviourType*> all;
  for (const auto& [name, type] : TheRegistry().byName) all.push_back(&type);
  return all;
}

}  // namespace engine
