/*
 * Runs a thrown pickle through two states: it rises to its target height, picks a spot near the
 * hero, then drops onto it. The rise's end places a mark as a warning; the landing places a splash
 * and a separate `OneTimeDmgTag` entity, so the damage itself is dealt by `OneTimeDmgSystem`.
 * Marks and splashes carry a `Lifetime` and are removed by `TimeoutSystem`, not here.
 */
#include "battle/entities/systems/pickle_system.h"

#include "battle/entities/components/enemy_components.h"
#include "battle/entities/sprite_records.h"
#include "battle/heroes/hero_manager.h"
#include "engine/core/random.h"

namespace game {

using engine::Vec3;
using engine::ecs::Entity;

namespace {

constexpr float kMarkSeconds = 2.f;
constexpr float kSplashSeconds = 0.5f;
constexpr int kMarkMaterial = 20;
constexpr int kSplashMaterial = 19;
constexpr float kSplashDepth = 2.f;
constexpr float kHitDepth = -1.f;
constexpr float kHitRange = 0.5f;
constexpr float kHitShare = 0.65f;
/// How far from the hero the spot may land, on each axis.
constexpr float kAimSpread = 0.5f;

/// The sheet of the mark and the splash: 16 frames from the second, on the ground under everything else.
SpriteSheetAnimation_Data SpotSprite(int material, bool once) {
  SpriteSheetAnimation_Data sprite = SheetAnimation{.frames = 16,
                                                    .frameTime = 6.f,
                                                    .columns = 4,
                                                    .rows = 4,
                                                    .scaleX = 0.75f,
                                                    .scaleY = 0.75f,
                                                    .material = material,
                                                    .readAll = true}
                                         .Record();
  // Playback starts at the second frame, index 1.
  sprite.currentFrame = 1;
  sprite.isOneTime = once;
  sprite.layer = -100;
  return sprite;
}

}  // namespace

// Only x and y of the spot are used; the depth is always the splash depth.
void PickleSystem::AddSpot(engine::ecs::CommandBuffer& commands, const Vec3& spot, int material, bool once,
                           float seconds) {
  const Entity mark = commands.Create();
  commands.Add(mark, engine::ecs::Translation{{spot.x, spot.y, kSplashDepth}});
  commands.Add(mark, SpotSprite(material, once));
  commands.Add(mark, Lifetime{seconds});
}

// Speeds up in steps of a quarter second. The first second covers about 0.25 x (1.5 + 3 + 10 + 20)
// = 8.6 units, after which it climbs 30 a second.
float PickleSystem::RisingSpeed(float passTime) {
  if (passTime < 0.25f) return 1.5f;
  if (passTime < 0.5f) return 3.f;
  if (passTime < 0.75f) return 10.f;
  if (passTime < 1.f) return 20.f;
  return 30.f;
}

void PickleSystem::OnUpdate(float dt) {
  engine::ecs::CommandBuffer& commands = world().Commands();
  const Vec3 hero = HeroManager::POS();
  pickles.Each([&](Entity entity, PickleTag& pickle, engine::ecs::Translation& place) {
    pickle.passTime += dt;
    Vec3& at = place.value;
    if (pickle.state == kRising) {
      at.y += RisingSpeed(pickle.passTime) * dt;
      if (at.y < pickle.targetPos.y) return;
      const float across = engine::rng::Float(-kAimSpread, kAimSpread);
      const float along = engine::rng::Float(-kAimSpread, kAimSpread);
      // The spot is fixed here from the hero's present position, so a hero who keeps moving can
      // leave it before the pickle lands.
      const Vec3 spot{hero.x + across, hero.y + along, 0.f};
      AddSpot(commands, spot, kMarkMaterial, false, kMarkSeconds);
      // `targetPos` changes meaning at this point: it was the height to rise to and is now the
      // landing spot.
      pickle.targetPos = spot;
      pickle.state = kFalling;
      // Starting straight above the spot means the fall has to change only y.
      at = {spot.x, spot.y + kFallHeight, 0.f};
    } else if (pickle.state == kFalling) {
      at.y -= kFallSpeed * dt;
      if (at.y > pickle.targetPos.y) return;
      // Uses the stored spot rather than `at`, which may have dropped below it in the last step.
      AddSpot(commands, pickle.targetPos, kSplashMaterial, true, kSplashSeconds);
      const Entity blast = commands.Create();
      commands.Add(blast, engine::ecs::Translation{{pickle.targetPos.x, pickle.targetPos.y, kHitDepth}});
      // The product is cut to a whole number: a pickle with 10 damage hits for 6, not 6.5.
      commands.Add(blast, OneTimeDmgTag{.range = kHitRange,
                                        .dmg = static_cast<int>(static_cast<float>(pickle.dmg) * kHitShare)});
      commands.Destroy(entity);
    }
  });
}

}  // namespace game
