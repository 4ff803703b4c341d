#include "engine/scene/loop.h"

#include <algorithm>
#include <array>

#include "engine/core/error.h"
#include "engine/core/wall_clock.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/scheduler.h"

namespace engine::loop {
namespace {

/// The share of a frame's time that counts as a whole frame, so that rounding in the real clock skips no frame.
constexpr double kWholeFrame = 0.999;

struct StepEntry {
  int id;
  std::string name;
  std::function<void()> step;
};

struct Steps {
  std::array<std::vector<StepEntry>, static_cast<std::size_t>(Phase::Count)> byPhase;
  int nextId = 1;
  double owed = 0.;
};

Steps& TheSteps() {
  static Steps steps;
  return steps;
}

void RunPhase(Phase phase) {
  SceneTree& tree = SceneTree::Get();
  tree.RunStarts();
  switch (phase) {
    case Phase::Fixed:
      if (game_time::Scale() == 0.f) return;
      tree.FixedUpdate();
      break;
    case Phase::Update: tree.Update(); break;
    case Phase::Timers: Timers::Get().Step(game_time::Now()); break;
    case Phase::Routines: Routines::Get().Step(game_time::Now(), game_time::RealNow()); break;
    case Phase::LateUpdate: tree.LateUpdate(); break;
    case Phase::Freeing: tree.FreeDestroyed(); break;
    // A scene that cannot be built is an engine error; the frame goes on with what was built of it.
    case Phase::SceneSwitch: Guard([&] { tree.SwitchScene(); }); break;
    default: break;
  }
  // Steps may add or remove steps.
  const auto entries = TheSteps().byPhase[static_cast<std::size_t>(phase)];
  for (const StepEntry& entry : entries) Guard(entry.step);
}

}  // namespace

int AddStep(Phase phase, std::string name, std::function<void()> step) {
  Steps& steps = TheSteps();
  const int id = steps.nextId++;
  steps.byPhase[static_cast<std::size_t>(phase)].push_back({id, std::move(name), std::move(step)});
  return id;
}

void RemoveStep(int id) {
  for (auto& entries : TheSteps().byPhase)
    std::erase_if(entries, [id](const StepEntry& entry) { return entry.id == id; });
}

void Step(bool draw) {
  game_time::BeginFrame();
  // A simulated wall clock keeps pace with the frames, in whole milliseconds that add up exactly.
  static std::int64_t realMs = 0;
  const auto nowMs = static_cast<std::int64_t>(game_time::RealNow() * 1000. + 0.5);
  // Clocks set back to the start, as between tests, start counting again.
  if (nowMs < realMs) realMs = 0;
  if (wall_clock::IsSimulated()) wall_clock::Advance(nowMs - realMs);
  realMs = nowMs;
  for (int phase = 0; phase < static_cast<int>(Phase::Count); ++phase) {
    if (static_cast<Phase>(phase) == Phase::Draw && !draw) continue;
    RunPhase(static_cast<Phase>(phase));
  }
}

int CatchUp(double realSeconds, int maxSteps) {
  Steps& steps = TheSteps();
  steps.owed = std::min(steps.owed + realSeconds, maxSteps * double{game_time::kFrameSeconds});
  int ran = 0;
  while (steps.owed >= game_time::kFrameSeconds * kWholeFrame) {
    steps.owed -= game_time::kFrameSeconds;
    ++ran;
    Step(steps.owed < game_time::kFrameSeconds * kWholeFrame);
  }
  return ran;
}

double UntilNextStep() { return std::max(0., game_time::kFrameSeconds * kWholeFrame - TheSteps().owed); }

void Quit() { SceneTree::Get().Quit(); }

}  // namespace engine::loop
