/*
 * Makes an effect object from a template and then places it, with a timed end only when the life
 * is positive.
 */
#include "battle/heroes/shared/fx.h"

#include "battle/heroes/destroy_self.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/object.h"

namespace game {

engine::Object& SpawnFx(std::string_view templateName, const FxPlace& place) {
  engine::Object& fx = engine::Instantiate(templateName, place.parent);
  engine::Transform& transform = fx.transform();
  if (place.parent) {
    transform.SetLocalPosition(place.position);
  } else {
    transform.SetPosition(place.position);
  }
  transform.SetLocalRotation(place.angle);
  // A scale of 1 is skipped, so the object keeps the scale its template gave it.
  if (place.scale != 1.f) transform.SetLocalScale(place.scale);
  if (place.life > 0.f) DestroySelf::After(fx, place.life);
  return fx;
}

}  // namespace game
