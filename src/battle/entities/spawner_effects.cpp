// The spawner's hit effects: a short flash where a weapon hit lands, made one frame after the hit.
#include "battle/entities/components/enemy_components.h"
#include "battle/entities/spawner.h"
#include "battle/entities/sprite_records.h"
#include "engine/ecs/transform.h"
#include "engine/ecs/world.h"

namespace game {

namespace {

constexpr float kHitFxSeconds = 0.25f;
constexpr int kHitFxMaterial = 22;
/// Hit effect number 2 has a sheet of its own.
constexpr int kSecondHitFx = 2;
constexpr int kSecondHitFxMaterial = 23;

}  // namespace

int Spawner::mappingFxMat(int fxID) { return fxID == kSecondHitFx ? kSecondHitFxMaterial : kHitFxMaterial; }

void Spawner::InsHitFx(int fxID, engine::Vec3 pos) { StartRoutine(InsHitFxNextFrame(fxID, pos)); }

engine::Routine Spawner::InsHitFxNextFrame(int fxID, engine::Vec3 pos) {
  co_await engine::NextFrame();
  engine::ecs::World& world = EntityManagerProxy();
  const engine::ecs::Entity fx = world.Instantiate(emptyEntity);
  world.Set(fx, engine::ecs::Translation{pos});
  world.Add(fx, Lifetime{kHitFxSeconds});
  SpriteSheetAnimation_Data sprite =
      SheetAnimation{.frames = 9, .frameTime = 1.f, .columns = 3, .rows = 3, .material = mappingFxMat(fxID)}.Record();
  sprite.isOneTime = true;
  world.Add(fx, sprite);
}

}  // namespace game
