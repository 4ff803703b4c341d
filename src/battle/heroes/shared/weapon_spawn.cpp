/*
 * Builds hit entities from a prototype, along with the component values they carry. AreaHit,
 * StraightShot and SheetSprite only assemble values; SpawnHit writes a weapon and the chosen
 * extras onto a new instance of the prototype. An optional extra left unset writes nothing, so the
 * instance keeps what the prototype gave it. Restyle changes the drawn sprite, and SpawnHit runs
 * it as its last step.
 */
#include "battle/heroes/shared/weapon_spawn.h"

#include "battle/entities/components/enemy_components.h"
#include "battle/entities/components/managed_components.h"
#include "battle/entities/components/tags.h"
#include "battle/entities/components/template_sprite.h"
#include "battle/heroes/destroy_self.h"
#include "engine/ecs/transform.h"
#include "engine/ecs/world.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"

namespace game {

using engine::ecs::Entity;

Entity SpawnHit(engine::ecs::World& world, Entity prototype, engine::Vec3 position, WeaponComponent weapon,
                const HitExtras& extras) {
  const Entity entity = world.Instantiate(prototype);
  world.Set(entity, engine::ecs::Translation{position});
  if (extras.rotation) world.Set(entity, engine::ecs::Rotation::FromDegrees(*extras.rotation));
  if (extras.scale) world.Set(entity, engine::ecs::NonUniformScale{*extras.scale});
  if (extras.sprite) world.Set(entity, *extras.sprite);
  // The caller can't know the id of an entity made in this call, so it is filled in here, before
  // the weapon is stored on the entity.
  if (extras.self) weapon.self = entity;
  world.Set(entity, weapon);
  // Without link, visual and visualLife are ignored; with it the component is set even when visual
  // is null.
  if (extras.link) {
    world.Set(entity, EntityGameObjectComponent{.gameobject = extras.visual});
    if (extras.visual && extras.visualLife > 0.f) DestroySelf::After(*extras.visual, extras.visualLife);
  }
  if (extras.lifetime) world.Set(entity, Lifetime{*extras.lifetime});
  if (extras.follow) world.Set(entity, FollowTag{});
  if (extras.onObject) world.Set(entity, FollowGameObjectTag{.TargetGameObject = extras.onObject});
  if (extras.carries) world.Set(entity, FollowEntityTag{.TargetGameObject = extras.carries});
  if (extras.prefab) world.Set(entity, PrefabTag{.prefab = extras.prefab});
  if (extras.look) Restyle(world, entity, *extras.look);
  return entity;
}

void Restyle(engine::ecs::World& world, Entity entity, const TemplateLook& look) {
  TemplateSprite* drawn = world.TryGet<TemplateSprite>(entity);
  const engine::render::Sprite* sprite = engine::render::FindSprite(look.sprite);
  // Both lookups come before either write, so a missing component or an unknown sprite leaves the
  // old sprite and its pixels per unit matched.
  if (!drawn || !sprite) return;
  drawn->sprite = sprite;
  drawn->pixelsPerUnit = look.pixelsPerUnit;
}

WeaponComponent AreaHit(int weaponId, int weaponLv, int dmg, float range) {
  // Speed and direction are left at the component's defaults.
  return {.weaponId = weaponId, .weaponKind = WeaponComponent::kArea, .weaponLv = weaponLv, .dmg = dmg, .range = range};
}

WeaponComponent StraightShot(int weaponId, int weaponLv, int dmg, float range, engine::Vec2 direction, float spd) {
  // The direction is stored at the length given; nothing here normalises it.
  return {.weaponId = weaponId,
          .weaponKind = WeaponComponent::kStraight,
          .weaponLv = weaponLv,
          .spd = spd,
          .dmg = dmg,
          .range = range,
          .direction = engine::WithZ(direction, 0.f)};
}

SpriteSheetAnimation_Data SheetSprite(int matIndex, int frames, int columns, int rows, float frameTime,
                                      engine::Vec2 scale, float rotation) {
  return {.currentFrame = 1,
          .frameCount = frames,
          .frameTimerCD = frameTime,
          .UvGrid_X = columns,
          .UvGrid_Y = rows,
          .flip = 1,
          .firstKey = true,
          .scaleX = scale.x,
          .scaleY = scale.y,
          .matIndex = matIndex,
          .color = {1.f, 1.f, 1.f, 1.f},
          .mQuaternion = engine::ecs::Rotation::FromDegrees(rotation).value,
          .layer = 2,
          .readAll = true};
}

}  // namespace game
