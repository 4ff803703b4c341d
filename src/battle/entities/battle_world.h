// The battle's default entity world: made on first use with every battle system in its order, and run in the
// frame's entity phase with the game's scaled frame time (0 while paused, when the systems still run).
#pragma once

namespace engine::ecs {
class World;
}
namespace engine::render {
class DrawList;
}

namespace game::battle_world {

engine::ecs::World& Get();
/// Whether a world exists now.
bool Exists();
/// Disposes the world and makes a fresh one: every handle of the old one finds nothing from now on.
void Reset();
/// Adds what the sprite renderer prepared in the last entity phase.
void Draw(engine::render::DrawList& list);

}  // namespace game::battle_world
