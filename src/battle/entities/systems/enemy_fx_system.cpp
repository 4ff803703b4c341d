/*
 * Plays hits and deaths by changing the sprites' colour, scale and place a little on every update.
 * The flash and the drift write only the visited entity's own components, so they run in parallel;
 * the corpse's end makes and destroys entities through the command buffer and runs serially.
 * Weapons with a delayed reach are switched on from the same animation state.
 */
#include "battle/entities/systems/enemy_fx_system.h"

#include <vector>

#include "battle/entities/systems/job_grain.h"
#include "engine/ecs/world.h"
#include "foundation/state/glabol_data.h"

namespace game {

using engine::ecs::Entity;

namespace {

void Tint(engine::Color& color, float step) {
  color.r += step;
  color.g += step;
  color.b += step;
}

}  // namespace

void EnemyFxSystem::OnUpdate(float dt) {
  const float a = dt * 1.8f;
  flashing.ParallelEach(
      [a](EnemyFxComponent& fx, SpriteSheetAnimation_Data& sheet) {
        if (!fx.willFx) return;
        const float v = fx.fxSpd;
        // Red stands for all three channels in choosing the phase. From white with `fxSpd` 0.5, it
        // takes 8 updates up to 5, 5 down to 2.5 and 3 down to 1. At a steady `a` the width then
        // ends one `a` short, hence the reset to `oriSize`.
        switch (fx.firstPart) {
          case 0:
            Tint(sheet.color, v);
            sheet.scaleX -= a;
            sheet.scaleY += a;
            if (sheet.color.r >= 5.f) fx.firstPart = 1;
            break;
          case 1:
            Tint(sheet.color, -v);
            sheet.scaleX += 2.f * a;
            sheet.scaleY -= 2.f * a;
            if (sheet.color.r <= 2.5f) fx.firstPart = 2;
            break;
          default:
            Tint(sheet.color, -v);
            sheet.scaleX -= a;
            sheet.scaleY += a;
            if (sheet.color.r <= 1.f) {
              fx.willFx = false;
              fx.firstPart = 0;
              sheet.color = {1.f, 1.f, 1.f, 1.f};
              sheet.scaleX = sheet.scaleY = fx.oriSize;
            }
            break;
        }
      },
      kBattleJobGrain);
}

void EnemyDeadForceSystem::OnUpdate(float dt) {
  drifting.ParallelEach(
      [dt](const EnemyDeadTag& tag, engine::ecs::Translation& place) {
        // With a unit direction, a push of 35 drifts 7 units a second.
        place.value += tag.repelDire * dt * tag.repelPower * 0.2f;
      },
      kBattleJobGrain);
}

void DeadAniFinishSystem::insExp(engine::ecs::World& world, Entity gem, engine::Vec3 at) {
  const Entity made = world.Commands().Instantiate(gem);
  world.Commands().Set(made, engine::ecs::Translation{{at.x, at.y, 0.01f}});
}

void DeadAniFinishSystem::OnUpdate(float dt) {
  const float t = dt * 15.f;
  engine::ecs::World& world = this->world();
  corpses.Each(
      [&](Entity entity, AniTag&, engine::ecs::Translation& place, SpawnerExp& gem, SpriteSheetAnimation_Data& sheet) {
        Tint(sheet.color, t);
        if (!sheet.aniFinish) return;
        // A monster removed by the system leaves a corpse with a null gem, which fails `Exists`;
        // the corpse still goes.
        if (GlabolData::CurMapKind != 3 && world.Exists(gem.Prefab)) insExp(world, gem.Prefab, place.value);
        world.Commands().Destroy(entity);
      });
}

void AniFinishSystem::OnUpdate(float) {
  delayed.Each([](AniFinishComponent& finish, SpriteSheetAnimation_Data& sheet, WeaponComponent& weapon) {
    // Repeats the same write while that frame shows; other kinds keep their range.
    if (sheet.currentFrame == 2 && finish.kind == 1) weapon.range = weapon.tempValue;
  });
}

}  // namespace game
