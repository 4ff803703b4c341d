// The template-side form of a crowd-separation body: a box that keeps clear of other boxes, and how readily it
// yields.
#pragma once

#include "battle/entities/authoring/component_authoring.h"
#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/ecs/physics.h"

namespace game {

class PhysicsBodyAuthoring : public AuthoringBase {
 public:
  /// World units, before the entity's scale.
  engine::Vec2 size{0.4f, 0.4f};
  /// 0 never yields.
  float inverseMass = engine::ecs::kMovableInverseMass;
  FIELDS(size, inverseMass)

  void DeclareReferences(std::vector<engine::Object*>&) const override {}
  void Convert(engine::ecs::Entity entity, engine::ecs::World& world, const Conversion& conversion) const override;
};

}  // namespace game
