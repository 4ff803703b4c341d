// Field pickups: the hero touching a magnet, a meat or a treasure item takes it; after a magnet has flown into the
// hero, every gem on the field is pulled in.
#pragma once

#include "battle/entities/components/managed_components.h"
#include "battle/entities/components/pickup_components.h"
#include "engine/ecs/query.h"
#include "engine/ecs/transform.h"

namespace game {

/// An item within 0.5 of the hero, bound included, is taken and its entity goes; a magnet or a meat hands its scene
/// object to the hero manager, which flies it in and removes it.
class ItemSystem : public engine::ecs::System {
 public:
  static constexpr float kPickUpDistance = 0.5f;
  /// A magnet's pull: beyond any gem on the field.
  static constexpr float kMagnetCheckDist = 9999.f;

  void OnUpdate(float dt) override;

 private:
  void Take(const ItemTag& item, engine::Object* shown);

  engine::ecs::Query<EntityGameObjectComponent, engine::ecs::Translation, ItemTag> items{this};
  engine::ecs::Query<ExpTag> gems{this};
};

}  // namespace game
