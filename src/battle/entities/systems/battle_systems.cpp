#include "battle/entities/systems/battle_systems.h"

#include "battle/entities/systems/blade_system.h"
#include "battle/entities/systems/boss_bullet_system.h"
#include "battle/entities/systems/combat_systems.h"
#include "battle/entities/systems/enemy_bullet_system.h"
#include "battle/entities/systems/enemy_movement_systems.h"
#include "battle/entities/systems/exp_system.h"
#include "battle/entities/systems/follow_systems.h"
#include "battle/entities/systems/hero_system.h"
#include "battle/entities/systems/housekeeping_systems.h"
#include "battle/entities/systems/item_system.h"
#include "battle/entities/systems/laser_system.h"
#include "battle/entities/systems/one_time_dmg_system.h"
#include "battle/entities/systems/pickle_system.h"
#include "battle/entities/systems/poison_system.h"
#include "battle/entities/systems/rocket_system.h"
#include "battle/entities/systems/sprite_sheet_animation.h"
#include "battle/entities/systems/sprite_sheet_renderer.h"
#include "battle/entities/systems/straight_mover_systems.h"
#include "engine/ecs/crowd_separation.h"
#include "engine/ecs/world.h"

namespace game {

SpriteSheetRenderer& AddBattleSystems(engine::ecs::World& world) {
  // Followers first: blades and axes are born at the origin and must stand on their owners before any hit test.
  world.AddSystem<FollowEntitySystem>();
  world.AddSystem<FollowGOSystem>();
  world.AddSystem<FollowPlayerSystem>();
  world.AddSystem<FollowTargetSystem>();
  world.AddSystem<EntityGameObjectSystem>();
  // Elites stand on their scene objects before the crowd is separated, so that they push without yielding.
  world.AddSystem<BindEliteSystem>();
  world.AddSystem<EnemyMovementSystem>();
  world.AddSystem<DiagonalSystem>();
  world.AddSystem<BulletMovementSystem>();
  world.AddSystem<TrapSystem>();
  AddWeaponMotionSystems(world);
  world.AddSystem<engine::ecs::CrowdSeparation>();
  // The hero's object stands on its entity before anything measures against the hero.
  world.AddSystem<HeroSystem>();
  world.AddSystem<PrefabSystem>();
  world.AddSystem<EnemyRecoverSystem>();
  world.AddSystem<FacePlayerSystem>();
  AddHitSystems(world);
  world.AddSystem<CoinSystem>();
  // After the hit tests: the fences a hit or a clear has broken.
  world.AddSystem<FenceCheckSystem>();
  // Hazards to the hero, then pickups, then their effects; all before the time-outs, so that what times out this
  // frame still had its last pass.
  world.AddSystem<BulletInstSystem>();
  world.AddSystem<EnemyBulletSystem>();
  world.AddSystem<BossBulletSystem>();
  world.AddSystem<BladeSystem>();
  world.AddSystem<LaserSystem>();
  world.AddSystem<PoisonSystem>();
  world.AddSystem<PickleSystem>();
  world.AddSystem<RocketSystem>();
  world.AddSystem<OneTimeDmgSystem>();
  world.AddSystem<ExpSystem>();
  world.AddSystem<ItemSystem>();
  world.AddSystem<ExpFxSystem>();
  AddHitEffectSystems(world);
  world.AddSystem<TimeoutSystem>();
  world.AddSystem<SpriteSheetAnimation_Animate>();
  return world.AddSystem<SpriteSheetRenderer>();
}

}  // namespace game
