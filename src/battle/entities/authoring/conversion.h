// Turns template objects of the battle scene into entity templates of a world: what the object's authoring
// behaviours give, plus its place, and its sprite for entities that are drawn without a sheet record.
#pragma once

#include <map>

#include "engine/core/ref.h"
#include "engine/ecs/entity.h"

namespace engine {
class Object;
}
namespace engine::ecs {
class World;
}

namespace game {

class Conversion {
 public:
  explicit Conversion(engine::ecs::World& world);

  /// The object's primary template, made the first time it is asked for. The objects its entity fields name are
  /// converted first, each into a template of its own; a null object gives the null entity.
  engine::ecs::Entity Convert(engine::Object* object);
  /// A template of its own on every call, for an object that serves several roles; what it names is shared.
  engine::ecs::Entity ConvertSeparately(engine::Object* object);
  /// The primary template made for an object, or the null entity.
  engine::ecs::Entity PrimaryOf(const engine::Object* object) const;

 private:
  engine::ecs::Entity Build(engine::Object& object);

  engine::Ref<engine::ecs::World> world;
  std::map<const engine::Object*, engine::ecs::Entity> primaries;
};

}  // namespace game
