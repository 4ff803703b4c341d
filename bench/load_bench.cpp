// Loading a scene as the player meets it: the scene built, its behaviours started and its first frame drawn through
// GL on the offscreen window, with the atlases it draws on the GPU already, as a shown game has them by then. The
// file's name puts it before the drawing benchmarks, whose window stays open to the end.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "drive/driver.h"
#include "engine/core/error.h"
#include "engine/render/window.h"
#include "engine/scene/scene_tree.h"
#include "foundation/state/player_data.h"

namespace game {
namespace {

void SceneLoad(benchmark::State& state, const char* scene) {
  engine::TakeErrors();
  std::string error;
  std::unique_ptr<drive::Driver> driver = drive::Driver::Open({.account = "veteran"}, error);
  if (!driver) {
    state.SkipWithError(error.c_str());
    return;
  }
  // Through the login, which brings the account the lobby shows.
  if (const drive::Outcome reached = driver->Run("until Lobby 30"); !reached.ok) {
    state.SkipWithError(reached.output.c_str());
    return;
  }
  // A battle past the first tutorial, which would otherwise take over the start.
  PlayerData::NoviceGuide["guide_control"] = 1;
  const auto load = [&] {
    engine::SceneTree::Get().LoadNow(scene);
    driver->Game().Step(true);
    // GL draws when its work is waited for, as a shown window's present does.
    benchmark::DoNotOptimize(driver->Game().Window().ReadPixels().pixels.data());
  };
  // The first load uploads the scene's atlases.
  load();
  for (auto _ : state) load();
  if (engine::ErrorCount() > 0) state.SkipWithError("the scene logged an engine error");
}
BENCHMARK_CAPTURE(SceneLoad, lobby, "Lobby")->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(SceneLoad, battle, "Game")->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace game
