// One tween's clock and life: delay, loops, callbacks and what ends it. Each kind of tween derives from it and says
// what it reads at its start and what a point of its progress looks like. The handles and sequences work on its
// fields directly; nothing outside the tween library sees it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/tween/curve.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace engine::tween_detail {

/// Sums of frame times drift by less than this, so a tween of whole frames ends on its last frame, not one later.
inline constexpr float kSlack = 1e-4f;

class Record : public Tracked {
 public:
  enum class State {
    Playing,     // waiting out its delay, playing or paused
    Completing,  // inside its own completion, where a restart keeps it
    Finished,    // inside a sequence: done until the sequence rewinds it
    Dead,        // ended; its handles read as absent
  };

  /// `anchor` is the life that ends it silently (its target object or its owner); `target` is what `KillTarget`
  /// finds it by, empty for none.
  Record(Liveness anchor, Liveness target, float duration);
  Record(const Record&) = delete;
  Record& operator=(const Record&) = delete;

  /// One step of its own clock, with its callbacks.
  void Advance(float dt);
  void Kill(bool complete);
  void Restart(bool includeDelay);
  /// To a time played over all loops, without callbacks.
  void Goto(float played);
  /// To a time since its place in a sequence, delay included, without callbacks.
  void SeekLocal(float local);
  /// Back to before the delay, showing the start if it has begun: for the new loop of a sequence.
  void Rewind();
  /// Ends it silently, leaving everything as it is.
  void Die();

  /// A sequence has no anchor of its own: its items keep it.
  bool TargetAlive() const { return (anchor == Liveness{} || anchor.IsAlive()) && ChildrenAlive(); }
  bool Matches(const Tracked& what) const { return target != Liveness{} && target == what.Life(); }
  int LoopCount() const { return loops < 0 ? -1 : std::max(loops, 1); }
  /// Delay and every loop, for a finite tween of known duration.
  float FullLength() const { return delay + duration * static_cast<float>(LoopCount()); }
  /// Delay and play so far.
  float LocalTime() const { return delayElapsed + Elapsed(); }
  float Elapsed() const { return duration > 0.f ? duration * static_cast<float>(loop) + loopTime : 0.f; }

  /// Kills the inner tweens that match; for sequences.
  virtual void KillInner(const std::function<bool(const Record&)>& match, bool complete);
  virtual bool IsSequence() const { return false; }

  // Options.
  float duration;
  /// The speed a speed-based tween was given, in units a second.
  float speed = 0.f;
  float delay = 0.f;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  engine::Ease ease = engine::Ease::OutQuad;
  float easeParameter = 0.f;
  std::shared_ptr<const Curve> curve;
  bool realTime = false;
  bool speedBased = false;
  bool paused = false;
  bool inSequence = false;
  std::string id;
  Action onStart, onUpdate, onStepComplete, onComplete;

  // State.
  State state = State::Playing;
  bool begun = false;    // its start values are read
  bool started = false;  // its start callback ran
  bool entered = false;  // the current loop has played from its start
  float delayElapsed = 0.f;
  int loop = 0;
  float loopTime = 0.f;
  /// Moves on at every restart, jump, re-aim and kill, so that a step can tell that a callback did one.
  std::uint32_t epoch = 0;

 protected:
  /// Reads the start values.
  virtual void Capture() {}
  /// For speed-based tweens: how far the value goes.
  virtual float Distance() const { return 0.f; }
  /// Shows the value at a point of its progress: 0 is the start, 1 the end.
  virtual void Apply([[maybe_unused]] int loop, [[maybe_unused]] float progress) {}
  /// Shows a loop's time, without callbacks.
  virtual void Pose(int at, float time) { Apply(at, Progress(at, time)); }
  /// Plays a loop on to a later time; a sequence runs what lies in between.
  virtual void PlayTo(int at, [[maybe_unused]] float from, float to, [[maybe_unused]] bool fromStart) { Pose(at, to); }
  /// What a kill leaves behind.
  virtual void Release() {}
  /// At the start of every loop after the first.
  virtual void LoopBegins([[maybe_unused]] int at) {}
  /// Shows the start again.
  virtual void ShowStart() {
    if (begun) Pose(0, 0.f);
  }
  /// When it ends, however.
  virtual void Ended() {}
  virtual bool ChildrenAlive() const { return true; }

  /// The eased progress at a loop's time, mirrored on the way back of a yoyo.
  float Progress(int at, float time) const;
  bool Backwards(int at) const { return loopType == LoopType::Yoyo && at % 2 == 1; }
  bool Interrupted(std::uint32_t mark) const { return epoch != mark || state != State::Playing; }
  /// Runs a callback; what it throws is reported and the step goes on.
  static void Call(const Action& action);
  void Begin();

  Liveness anchor;
  Liveness target;

 private:
  /// Completes after the last step; a restart inside the completion keeps it alive.
  void Complete();
  void PlaceAt(float played);
};

}  // namespace engine::tween_detail
