// A whole story chapter, the latest the prepared veteran account has open, played by the autoplayer with the hero
// made unbeatable so that it lasts to its end: every frame's game work is timed without GL (the driver draws
// nothing), and the worst frame is what the player would feel as a hitch. One iteration is the whole chapter.
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "battle/entities/spawner.h"
#include "battle/heroes/hero_manager.h"
#include "drive/battle_driving.h"
#include "drive/driver.h"
#include "engine/core/error.h"
#include "engine/scene/loop.h"
#include "foundation/state/player_data.h"

namespace game {
namespace {

/// Long enough for any chapter's last boss; a chapter ends sooner when the last boss falls.
constexpr float kChapterSeconds = 20.f * 60.f;
/// The autoplayer is run in slices, so that the hero's shield can be renewed after a revival resets it.
constexpr float kSliceSeconds = 5.f;

using Clock = std::chrono::steady_clock;

/// Times each frame from its first phase to the last one before drawing.
class FrameTimer {
 public:
  FrameTimer() {
    using engine::loop::Phase;
    first = engine::loop::AddStep(Phase::Input, "frame timer start", [this] { begun = Clock::now(); });
    last = engine::loop::AddStep(Phase::SceneSwitch, "frame timer end", [this] {
      milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - begun).count());
    });
  }
  ~FrameTimer() {
    engine::loop::RemoveStep(first);
    engine::loop::RemoveStep(last);
  }
  FrameTimer(const FrameTimer&) = delete;
  FrameTimer& operator=(const FrameTimer&) = delete;

  std::vector<double> milliseconds;

 private:
  int first = 0;
  int last = 0;
  Clock::time_point begun;
};

void WholeChapter(benchmark::State& state) {
  engine::TakeErrors();
  std::string error;
  std::unique_ptr<drive::Driver> driver = drive::Driver::Open({.seed = 3, .account = "veteran"}, error);
  if (!driver) {
    state.SkipWithError(error.c_str());
    return;
  }
  const auto run = [&](const std::string& line) {
    const drive::Outcome outcome = driver->Run(line);
    if (!outcome.ok) state.SkipWithError((line + ": " + outcome.error).c_str());
    return outcome.ok;
  };
  if (!run("until Lobby 30") || !run("wait 2") || !run("dismiss")) return;
  const int chapter = PlayerData::LockLevelCount;
  int peakMonsters = 0;
  std::vector<double> frames;
  for (auto _ : state) {
    if (!run(fmt::format("battle 1 {} 1", chapter))) return;
    FrameTimer timer;
    for (float played = 0.f; played < kChapterSeconds && *drive::battle::Result() == 0; played += kSliceSeconds) {
      if (HeroManager::Instance) HeroManager::Instance->InvincibleSwitch = true;
      if (!run(fmt::format("play {}", kSliceSeconds))) return;
      if (Spawner::Instance) peakMonsters = std::max(peakMonsters, Spawner::Instance->CurMonsterNumber);
    }
    frames = std::move(timer.milliseconds);
    if (!run("leave")) return;
  }
  std::ranges::sort(frames);
  const auto at = [&](double share) { return frames[static_cast<std::size_t>(share * (frames.size() - 1))]; };
  if (!frames.empty()) {
    state.counters["chapter"] = chapter;
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["peak_monsters"] = peakMonsters;
    state.counters["median_ms"] = at(0.5);
    state.counters["p99_ms"] = at(0.99);
    state.counters["worst_ms"] = frames.back();
  }
  if (engine::ErrorCount() > 0) state.SkipWithError("the chapter logged an engine error");
}
BENCHMARK(WholeChapter)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace game
