// Putting a hero weapon's damage into the world: an entity from one of the hero's templates at a place, with its
// weapon record and whichever extras the shot needs. The hit systems do the rest.
#pragma once

#include <optional>

#include "battle/entities/components/sprite_sheet_data.h"
#include "battle/entities/components/weapon_components.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ecs/entity.h"

namespace engine {
class Object;
}
namespace engine::ecs {
class World;
}

namespace game {

/// The sprite a template-drawn entity shows instead of its template's.
struct TemplateLook {
  const char* sprite = "";
  float pixelsPerUnit = 100.f;
};

/// What a damage entity carries besides its weapon record; each is left off unless set.
struct HitExtras {
  /// `WeaponComponent::self` is the entity itself. Several shots leave it null.
  bool self = true;
  /// An `EntityGameObjectComponent`, empty or holding `visual`. The linked motions move only linked entities.
  bool link = true;
  /// The shot's scene object, which the entity carries; it is destroyed after `visualLife` seconds when above 0.
  engine::Ref<engine::Object> visual;
  float visualLife = 0.f;
  /// Seconds until the entity goes.
  std::optional<float> lifetime;
  /// A turn about z, in degrees anticlockwise.
  std::optional<float> rotation;
  std::optional<engine::Vec3> scale;
  std::optional<SpriteSheetAnimation_Data> sprite;
  /// Kept on the hero.
  bool follow = false;
  /// The entity stays on this scene object and ends once it is gone.
  engine::Ref<engine::Object> onObject;
  /// This scene object is kept on the entity.
  engine::Ref<engine::Object> carries;
  /// A scene object put on the entity's place every frame.
  engine::Ref<engine::Object> prefab;
  /// A template shared by two kinds drawn in this one's look: a sprite by name, `pixelsPerUnit` of it to a unit.
  std::optional<TemplateLook> look;
};

/// An entity of `prototype` at `position` with `weapon`; its `self` is filled in when the extras ask.
engine::ecs::Entity SpawnHit(engine::ecs::World& world, engine::ecs::Entity prototype, engine::Vec3 position,
                             WeaponComponent weapon, const HitExtras& extras = {});

/// Draws a template-drawn entity with another sprite; one drawn from a sheet record, or a sprite not in the
/// atlas, is left as it is.
void Restyle(engine::ecs::World& world, engine::ecs::Entity entity, const TemplateLook& look);

/// An area hit (kind 999): no motion, damage to whatever stands within `range`.
WeaponComponent AreaHit(int weaponId, int weaponLv, int dmg, float range);
/// A straight shot (kind 888) along `direction` at `spd` units a second.
WeaponComponent StraightShot(int weaponId, int weaponLv, int dmg, float range, engine::Vec2 direction, float spd);

/// The sheet record of an animated shot: `frames` frames of a `columns` x `rows` sheet of material `matIndex`,
/// `frameTime` hundredths of a second each, drawn `scale` units large and turned by `rotation` degrees.
SpriteSheetAnimation_Data SheetSprite(int matIndex, int frames, int columns, int rows, float frameTime,
                                      engine::Vec2 scale, float rotation = 0.f);

}  // namespace game
