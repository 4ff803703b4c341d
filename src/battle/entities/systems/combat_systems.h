// The weapon, hit and hit-effect systems, added to a battle world in three groups at their places in the frame.
#pragma once

namespace engine::ecs {
class World;
}

namespace game {

/// Boss entities onto their objects, then the weapons' motion: after the movers, before the hit tests.
void AddWeaponMotionSystems(engine::ecs::World& world);
/// The hit tests on enemies and bosses, then health and death, then what starts at a frame of an animation.
void AddHitSystems(engine::ecs::World& world);
/// Damage digits, crit marks, the hit flash and drifting corpses: any time after the hit tests.
void AddHitEffectSystems(engine::ecs::World& world);

}  // namespace game
