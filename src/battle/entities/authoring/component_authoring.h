// The template-side form of a battle component: a behaviour on a template object whose document block gives the
// component's fields by name, which `Conversion` adds to the object's entity template.
//
//     - name: Enemy
//       EnemyComponentAuthoring: {attackArea: 0.3, bloodEntity: ../Blood}
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/ecs/entity.h"
#include "engine/ecs/world.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/field_io.h"
#include "engine/scene/object.h"

namespace game {

class Conversion;

/// What `Conversion` asks of every authoring behaviour.
class AuthoringBase : public engine::Behaviour {
 public:
  /// The objects that entity fields name, in field order; each becomes an entity template of its own.
  virtual void DeclareReferences(std::vector<engine::Object*>& objects) const = 0;
  virtual void Convert(engine::ecs::Entity entity, engine::ecs::World& world, const Conversion& conversion) const = 0;
};

/// An entity field is written in the document as the path of a template object; it converts to that object's entity
/// template, and a field left out or `null` to the null entity. Reference fields of managed components keep their
/// scene objects as they are. Every other field is copied verbatim.
template <class C>
class ComponentAuthoring : public AuthoringBase {
 public:
  C value{};

  void DeclareReferences(std::vector<engine::Object*>& objects) const override {
    for (const auto& [field, target] : references) {
      if (target) objects.push_back(target.Get());
    }
  }
  void Convert(engine::ecs::Entity entity, engine::ecs::World& world, const Conversion& conversion) const override;

  /// Reads a document block into an authoring behaviour; the registry calls it.
  static void Read(engine::Behaviour& behaviour, const engine::Node& fields, engine::Binder& binder);
  static void Copy(const engine::Behaviour& from, engine::Behaviour& to, const engine::CloneMap& map);
  /// Registers this authoring under its content name.
  static bool Register(std::string_view name);

 private:
  struct Reference {
    std::string field;
    engine::Ref<engine::Object> target;
  };

  /// Entity fields as the document named them, by field name.
  std::vector<Reference> references;
};

/// Finds the entity template that the conversion made for an object; the null entity for none.
engine::ecs::Entity TemplateOf(const Conversion& conversion, const engine::Object* object);

template <class C>
void ComponentAuthoring<C>::Convert(engine::ecs::Entity entity, engine::ecs::World& world,
                                    const Conversion& conversion) const {
  C converted = value;
  if constexpr (engine::HasFields<C>) {
    engine::ForEachField(converted, [&](std::string_view name, auto& member) {
      if constexpr (std::is_same_v<std::decay_t<decltype(member)>, engine::ecs::Entity>) {
        member = engine::ecs::kNullEntity;
        for (const Reference& reference : references) {
          if (reference.field == name) member = TemplateOf(conversion, reference.target.Get());
        }
      }
    });
  }
  world.Add<C>(entity, std::move(converted));
}

template <class C>
void ComponentAuthoring<C>::Read(engine::Behaviour& behaviour, const engine::Node& fields, engine::Binder& binder) {
  auto& self = static_cast<ComponentAuthoring&>(behaviour);
  if (fields.IsNull()) return;
  if constexpr (!engine::HasFields<C>) {
    if (!fields.AsMap().empty()) fields.AsMap().front().Refuse("no such field");
  } else {
    for (const engine::Node& entry : fields.AsMap()) {
      bool known = false;
      engine::ForEachField(self.value, [&](std::string_view name, auto& member) {
        if (name != entry.key) return;
        known = true;
        if constexpr (std::is_same_v<std::decay_t<decltype(member)>, engine::ecs::Entity>) {
          if (entry.IsNull()) return;
          const std::size_t index = self.references.size();
          self.references.push_back({std::string(name), nullptr});
          binder.Add(*binder.self, name, &entry, [&self, index](engine::Object& found) {
            self.references[index].target = &found;
            return true;
          });
        } else {
          engine::ReadValue(entry, member, binder);
        }
      });
      if (!known) entry.Refuse("no such field");
    }
  }
}

template <class C>
void ComponentAuthoring<C>::Copy(const engine::Behaviour& from, engine::Behaviour& to, const engine::CloneMap& map) {
  const auto& source = static_cast<const ComponentAuthoring&>(from);
  auto& copy = static_cast<ComponentAuthoring&>(to);
  if constexpr (engine::HasFields<C>) {
    engine::CopyFields(source.value, copy.value, map);
  } else {
    copy.value = source.value;
  }
  copy.references.clear();
  for (const Reference& reference : source.references) {
    copy.references.push_back({reference.field, map.Find(reference.target.Get())});
  }
}

template <class C>
bool ComponentAuthoring<C>::Register(std::string_view name) {
  engine::BehaviourType type{
      .name = std::string(name),
      .type = &typeid(ComponentAuthoring),
      .make = [] { return std::unique_ptr<engine::Behaviour>(std::make_unique<ComponentAuthoring>()); },
      .read = &Read,
      .copy = &Copy};
  if constexpr (engine::HasFields<C>) {
    C probe{};
    engine::ForEachField(probe, [&](std::string_view field, auto&) { type.fieldNames.emplace_back(field); });
  }
  engine::BehaviourType::Register(std::move(type));
  return true;
}

}  // namespace game
