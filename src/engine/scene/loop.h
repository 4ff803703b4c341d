// The frame: every phase of the game in its fixed order, one step of 1/60 s at a time.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine::loop {

/// The phases that other parts of the engine and the game plug into, in the order they run.
enum class Phase {
  Input,     // input and interface events
  Requests,  // request completions
  Fixed,     // skipped at time scale 0
  Update,
  Timers,
  Routines,
  Tweens,
  Skeletons,
  Entities,  // entity systems, then command playback
  LateUpdate,
  Freeing,
  SceneSwitch,
  Draw,
  Count,
};

/// Adds a step to a phase; steps of one phase run in the order they were added. Returns an id for `RemoveStep`.
int AddStep(Phase phase, std::string name, std::function<void()> step);
void RemoveStep(int id);

/// One frame: advances the clocks and runs every phase. Drawing only when asked.
void Step(bool draw = true);

/// The real seconds that have passed since the last call are turned into at most `maxSteps` frames, so that a slow
/// machine falls behind instead of spiralling. Returns how many frames ran; the last one draws.
int CatchUp(double realSeconds, int maxSteps = 4);

/// Real seconds until `CatchUp` has a frame to run, for a loop that sleeps in between.
double UntilNextStep();

/// Runs `OnQuit` on every shown behaviour.
void Quit();

}  // namespace engine::loop
