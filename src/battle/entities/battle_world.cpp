/*
 * Keeps one lazily made world in a function-local state that the frame step, the drawing and the
 * reset all share. Get builds the world and its systems when there is none, and Reset empties the
 * state and calls Get again.
 */
#include "battle/entities/battle_world.h"

#include <memory>

#include "battle/entities/systems/battle_systems.h"
#include "battle/entities/systems/sprite_sheet_renderer.h"
#include "engine/ecs/world.h"
#include "engine/scene/game_time.h"
#include "engine/scene/loop.h"

namespace game::battle_world {
namespace {

struct State {
  std::unique_ptr<engine::ecs::World> world;
  engine::Ref<SpriteSheetRenderer> renderer;
};

State& Current() {
  static State state;
  return state;
}

void InstallStep() {
  // The static runs AddStep once, though Get comes here after every reset. The step looks the
  // state up each frame, so it follows the new world.
  static const int step = engine::loop::AddStep(engine::loop::Phase::Entities, "battle entities", [] {
    if (State& state = Current(); state.world) state.world->Update(engine::game_time::Delta());
  });
  static_cast<void>(step);
}

}  // namespace

engine::ecs::World& Get() {
  State& state = Current();
  if (!state.world) {
    InstallStep();
    state.world = std::make_unique<engine::ecs::World>();
    state.renderer = &AddBattleSystems(*state.world);
  }
  return *state.world;
}

bool Exists() { return Current().world != nullptr; }

void Reset() {
  State& state = Current();
  state.renderer = nullptr;
  state.world.reset();
  Get();
}

void Draw(engine::render::DrawList& list) {
  if (const SpriteSheetRenderer* renderer = Current().renderer.Get()) renderer->AddTo(list);
}

}  // namespace game::battle_world
