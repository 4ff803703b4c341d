// The registry of behaviour types, by which content names behaviours and clones copy them.
//
//     REGISTER_BEHAVIOUR(RewardToast)   // in the behaviour's .cpp file
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/field_io.h"

namespace engine {

struct BehaviourType {
  std::string name;
  const std::type_info* type = nullptr;
  std::unique_ptr<Behaviour> (*make)() = nullptr;
  /// Sets the fields a document gives and queues every reference field for binding.
  void (*read)(Behaviour& behaviour, const Node& fields, Binder& binder) = nullptr;
  /// Copies the FIELDS members: what a clone takes over.
  void (*copy)(const Behaviour& from, Behaviour& to, const CloneMap& map) = nullptr;
  std::vector<std::string> fieldNames;

  static const BehaviourType* Find(std::string_view name);
  static const BehaviourType* Of(const Behaviour& behaviour);
  /// Every registered type, by name.
  static std::vector<const BehaviourType*> All();
  static void Register(BehaviourType type);
};

namespace behaviour_type {

template <class T>
void Read(Behaviour& behaviour, const Node& fields, Binder& binder) {
  T& self = static_cast<T&>(behaviour);
  if constexpr (HasFields<T>) {
    if (!fields.IsNull()) field_io::ReadFields(fields, self, binder);
    // Reference fields the document leaves out bind to the descendant of their name.
    ForEachField(self, [&](std::string_view name, auto& member) {
      if constexpr (kIsRef<std::decay_t<decltype(member)>>) {
        if (!fields.Find(name)) field_io::ReadRef(nullptr, name, member, binder);
      }
    });
  } else if (!fields.IsNull() && !fields.AsMap().empty()) {
    fields.AsMap().front().Refuse("no such field");
  }
  // A type whose fields name other content (a sprite, say) refuses a name that the content lacks.
  if constexpr (requires { self.CheckContent(fields); }) self.CheckContent(fields);
}

template <class T>
void Copy(const Behaviour& from, Behaviour& to, const CloneMap& map) {
  if constexpr (HasFields<T>) CopyFields(static_cast<const T&>(from), static_cast<T&>(to), map);
}

template <class T>
bool Register(std::string_view name) {
  BehaviourType type{.name = std::string(name),
                     .type = &typeid(T),
                     .make = [] { return std::unique_ptr<Behaviour>(std::make_unique<T>()); },
                     .read = &Read<T>,
                     .copy = &Copy<T>};
  if constexpr (HasFields<T>) {
    T probe;
    ForEachField(probe, [&](std::string_view field, auto&) { type.fieldNames.emplace_back(field); });
  }
  BehaviourType::Register(std::move(type));
  return true;
}

}  // namespace behaviour_type
}  // namespace engine

#define REGISTER_BEHAVIOUR(Type) \
  [[maybe_unused]] static const bool kRegistered##Type = ::engine::behaviour_type::Register<Type>(#Type)
