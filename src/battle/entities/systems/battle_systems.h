// The battle's entity systems in the order they run each frame.
#pragma once

namespace engine::ecs {
class World;
}

namespace game {

class SpriteSheetRenderer;

/// Adds every battle system to a fresh world and returns its sprite renderer. The order: followers, movers, crowd
/// separation, immunity and facing, hit tests, health, hazards, pickups, effects, time-outs, animation, drawing.
SpriteSheetRenderer& AddBattleSystems(engine::ecs::World& world);

}  // namespace game
