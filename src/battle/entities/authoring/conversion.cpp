/*
 * Builds each template in two passes over an object's behaviours: the first gathers the objects
 * they name and converts those recursively, the second lets each behaviour add its component. The
 * map from object to primary template ties the passes together, since entity fields are filled by
 * lookup in it. It also stops the recursion when objects name each other.
 */
#include "battle/entities/authoring/conversion.h"

#include <vector>

#include "battle/entities/authoring/component_authoring.h"
#include "battle/entities/components/template_sprite.h"
#include "engine/ecs/transform.h"
#include "engine/ecs/world.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"

namespace game {

using engine::ecs::Entity;

// A free function, so that the templates in component_authoring.h can call it with Conversion only
// declared.
Entity TemplateOf(const Conversion& conversion, const engine::Object* object) { return conversion.PrimaryOf(object); }

Conversion::Conversion(engine::ecs::World& world) : world(world) {}

Entity Conversion::Convert(engine::Object* object) {
  if (!object) return engine::ecs::kNullEntity;
  if (const Entity known = PrimaryOf(object)) return known;
  return Build(*object);
}

Entity Conversion::ConvertSeparately(engine::Object* object) {
  if (!object) return engine::ecs::kNullEntity;
  // The first call makes the primary itself, so a later Convert returns that same entity; only
  // further calls give extra templates.
  if (!PrimaryOf(object)) return Build(*object);
  // The primary stays the one that references find; this copy only borrows its conversion.
  const Entity primary = primaries[object];
  primaries.erase(object);
  const Entity separate = Build(*object);
  // Build has just recorded the copy as primary. Without this line later references would find the
  // copy instead.
  primaries[object] = primary;
  return separate;
}

Entity Conversion::PrimaryOf(const engine::Object* object) const {
  if (!object) return engine::ecs::kNullEntity;
  const auto found = primaries.find(object);
  return found == primaries.end() ? engine::ecs::kNullEntity : found->second;
}

Entity Conversion::Build(engine::Object& object) {
  engine::ecs::World& target = *world;
  const Entity entity = target.CreateTemplate();
  // Known before its references are converted, so that two templates may name each other.
  primaries[&object] = entity;

  std::vector<const AuthoringBase*> authorings;
  std::vector<engine::Object*> referenced;
  for (const auto& behaviour : object.Behaviours()) {
    if (const auto* authoring = dynamic_cast<const AuthoringBase*>(behaviour.get())) {
      authorings.push_back(authoring);
      authoring->DeclareReferences(referenced);
    }
  }
  // Must finish before the behaviours convert below: their lookup never builds anything, and an
  // object not yet in the map would silently give a null entity.
  for (engine::Object* other : referenced) Convert(other);

  const engine::Transform& place = object.transform();
  target.Add(entity, engine::ecs::Translation{place.Position()});
  target.Add(entity, engine::ecs::Rotation::FromDegrees(place.Rotation()));
  // A scale of (1, 1, 1) adds no component, while (2, 1, 1) does.
  if (const engine::Vec3 scale = place.LocalScale(); scale != engine::Vec3(1.f)) {
    target.Add(entity, engine::ecs::NonUniformScale{scale});
  }
  if (const auto* renderer = object.Get<engine::render::SpriteRenderer>()) {
    if (const engine::render::Sprite* sprite = engine::render::FindSprite(renderer->sprite)) {
      target.Add(entity, TemplateSprite{.sprite = sprite,
                                        .color = renderer->color,
                                        .flipX = renderer->flipX,
                                        .layer = renderer->layer,
                                        .pixelsPerUnit = renderer->pixelsPerUnit});
    }
  }
  for (const AuthoringBase* authoring : authorings) authoring->Convert(entity, target, *this);
  return entity;
}

}  // namespace game
