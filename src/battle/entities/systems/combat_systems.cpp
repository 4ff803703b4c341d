/*
 * Registers the weapon and hit systems in three groups. Systems run in the order they are added,
 * so moving a line changes which positions and health the later ones see.
 */
#include "battle/entities/systems/combat_systems.h"

#include "battle/entities/systems/boss_check_system.h"
#include "battle/entities/systems/enemy_checker_system.h"
#include "battle/entities/systems/enemy_fx_system.h"
#include "battle/entities/systems/enemy_hp_system.h"
#include "battle/entities/systems/text_system.h"
#include "battle/entities/systems/weapon_style_system.h"
#include "engine/ecs/world.h"

namespace game {

void AddWeaponMotionSystems(engine::ecs::World& world) {
  // First, so that the boss hit test later in the frame measures from where each boss's object
  // stands now.
  world.AddSystem<FollowPointSystem>();
  world.AddSystem<WeaponStyleSystem>();
  world.AddSystem<TurnableSystem>();
  world.AddSystem<RotateSelfSystem>();
  world.AddSystem<WeaponChecker>();
}

void AddHitSystems(engine::ecs::World& world) {
  world.AddSystem<EnemyCheckerSystem>();
  world.AddSystem<BossCheckSystem>();
  // Health after the hits and the motion, so that a death is seen in the frame of its blow.
  world.AddSystem<EnemyHpSystem>();
  // After the health system, so that these two see the frame's deaths already settled.
  world.AddSystem<AniFinishSystem>();
  world.AddSystem<DeadAniFinishSystem>();
}

void AddHitEffectSystems(engine::ecs::World& world) {
  world.AddSystem<TextSystem>();
  world.AddSystem<CritSystem>();
  world.AddSystem<EnemyFxSystem>();
  world.AddSystem<EnemyDeadForceSystem>();
}

}  // namespace game
