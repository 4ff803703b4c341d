// Handles to tweens, the animations of values over time that interface pop-ins, bars, hops and swings are made of.
//
//     tween::Scale(transform(), 1.f, 0.15f).From(0.f).Ease(Ease::OutBack).RealTime();
//     tween::Move(transform(), target, 0.5f).OnComplete(this, &Panel::Close);
//
// A tween begins at the first tween step after it was made (never inside the call), reading its start value then.
// Tweens update and complete in the order they were made, in game time unless `RealTime()`, and also on hidden
// objects. One whose target is destroyed, or whose owner is gone, ends silently: no completion. The last step gives
// the exact end value and then runs the completion; a kill never completes unless asked to.
//
// A handle is weak. Once its tween has ended, every call on it does nothing and it reads as not playing. Callbacks
// may kill, restart or re-aim this tween or any other.
//
// The loop runs the tweens in `loop::Phase::Tweens`. Their step is added there lazily, when the first tween is made,
// so nothing needs to set it up.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/tween/ease.h"

namespace engine {

class Curve;
class Transform;
namespace tween_detail {
class Record;
}

enum class LoopType {
  Restart,      // each loop starts over from the start value
  Yoyo,         // every other loop runs back, with the ease mirrored
  Incremental,  // each loop goes on from where the last one ended, by the same change
};

/// What every tween handle can do with its tween: ask about it and control it.
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(tween_detail::Record& record);

  /// Not ended: still waiting, playing or paused.
  bool IsAlive() const;
  /// Alive and not paused.
  bool IsPlaying() const;
  /// Ends it where it is; with `complete`, jumps to the end value first and runs the completion. Punches and
  /// shakes put back what they found.
  void Kill(bool complete = false) const;
  void Pause() const;
  void Play() const;
  /// Back to the start value, and to the delay too unless told otherwise. The start callback runs again.
  void Restart(bool includeDelay = true) const;
  /// Jumps to a time, in seconds played over all loops, without the delay and without callbacks. A time past the
  /// end completes at the next step.
  void Goto(float seconds) const;
  /// Seconds played over all loops, without the delay.
  float Elapsed() const;
  /// Seconds of one loop. A speed-based tween knows it only once it has begun: 0 before.
  float Duration() const;
  int CompletedLoops() const;

 protected:
  enum class Hook { Start, Update, StepComplete, Complete };

  tween_detail::Record* Find() const;
  void SetEase(engine::Ease ease, float parameter) const;
  void SetCurve(std::shared_ptr<const Curve> curve) const;
  void SetDelay(float seconds) const;
  void SetLoops(int count, LoopType type) const;
  void SetRealTime(bool real) const;
  void SetSpeedBased(bool speedBased) const;
  void SetId(std::string id) const;
  void SetHook(Hook hook, Action action) const;

 private:
  friend class Sequence;
  Ref<tween_detail::Record> record;
};

/// The options that every kind of tween shares. Each returns the handle, so that a tween is set up in one line.
template <class Self>
class TweenOptions : public TweenHandle {
 public:
  using TweenHandle::TweenHandle;

  /// Out-quad unless set. See `Eased` for the parameter.
  Self Ease(engine::Ease ease, float parameter = 0.f) const { return Then(&TweenOptions::SetEase, ease, parameter); }
  /// A keyframed curve in place of an ease; a shared one is not copied.
  Self Ease(const Curve& curve) const;
  Self Ease(std::shared_ptr<const Curve> curve) const { return Then(&TweenOptions::SetCurve, std::move(curve)); }
  /// Seconds of game (or real) time before it begins.
  Self Delay(float seconds) const { return Then(&TweenOptions::SetDelay, seconds); }
  /// `count` plays in all; -1 loops for ever; 0 plays once.
  Self Loops(int count, LoopType type = LoopType::Restart) const { return Then(&TweenOptions::SetLoops, count, type); }
  /// Runs in real time, which the time scale never slows: for what shows while the game is paused.
  Self RealTime(bool real = true) const { return Then(&TweenOptions::SetRealTime, real); }
  /// The duration given is a speed, in units (or degrees) a second; the duration comes from the distance at the
  /// start. A speed of 0 takes no time.
  Self SpeedBased(bool speedBased = true) const { return Then(&TweenOptions::SetSpeedBased, speedBased); }
  /// A name for `tween::KillTarget`.
  Self Id(std::string id) const { return Then(&TweenOptions::SetId, std::move(id)); }

  // Callbacks take an owner, like `Action`, and do nothing once it is gone.
  /// At the first step after the delay, before the first change.
  Self OnStart(Action action) const { return Then(&TweenOptions::SetHook, Hook::Start, std::move(action)); }
  /// After every change of the value.
  Self OnUpdate(Action action) const { return Then(&TweenOptions::SetHook, Hook::Update, std::move(action)); }
  /// At the end of each loop, the last one too, before the completion.
  Self OnStepComplete(Action action) const {
    return Then(&TweenOptions::SetHook, Hook::StepComplete, std::move(action));
  }
  /// After the last step, which gave the end value.
  Self OnComplete(Action action) const { return Then(&TweenOptions::SetHook, Hook::Complete, std::move(action)); }
  template <class Owner, class Function>
  Self OnStart(Owner* owner, Function function) const {
    return OnStart(Action{owner, std::move(function)});
  }
  template <class Owner, class Function>
  Self OnUpdate(Owner* owner, Function function) const {
    return OnUpdate(Action{owner, std::move(function)});
  }
  template <class Owner, class Function>
  Self OnStepComplete(Owner* owner, Function function) const {
    return OnStepComplete(Action{owner, std::move(function)});
  }
  template <class Owner, class Function>
  Self OnComplete(Owner* owner, Function function) const {
    return OnComplete(Action{owner, std::move(function)});
  }

 protected:
  /// Only `Tween` takes any handle; the others must be made for their kind.
  explicit TweenOptions(const TweenHandle& other) : TweenHandle(other) {}

 private:
  template <class Setter, class... Args>
  Self Then(Setter setter, Args&&... args) const {
    (this->*setter)(std::forward<Args>(args)...);
    return static_cast<const Self&>(*this);
  }
};

/// A handle to any tween.
class Tween : public TweenOptions<Tween> {
 public:
  using TweenOptions::TweenOptions;
  Tween(const TweenHandle& other) : TweenOptions(other) {}
};

namespace tween_detail {
template <class T>
void SetFrom(Record& record, const T& start);
template <class T>
void ChangeEnd(Record& record, const T& end, bool fromCurrent);
}  // namespace tween_detail

/// The values a tween can animate.
template <class T>
concept TweenValue = std::is_same_v<T, float> || std::is_same_v<T, int> || std::is_same_v<T, Vec2> ||
    std::is_same_v<T, Vec3> || std::is_same_v<T, Color>;

/// A handle to a tween from one value to another, which can also set its start or move its end.
///
/// An `int` tween rounds to the nearest whole number, halves away from zero, the way a counter is read: 2.5 shows
/// 3 and -2.5 shows -3. (The plain float rounding would show 2 for 2.5 and 4 for 3.5.)
template <TweenValue T>
class TweenOf : public TweenOptions<TweenOf<T>> {
 public:
  using TweenOptions<TweenOf<T>>::TweenOptions;

  /// Starts from this value in place of the current one, and shows it at once (so a pop-in never flashes its end).
  TweenOf From(const T& start) const {
    if (auto* found = this->Find()) tween_detail::SetFrom(*found, start);
    return *this;
  }
  /// Re-aims at a new end. From the current value, the loop's time starts over (a speed-based tween takes its new
  /// distance at the same speed); otherwise only the end moves, keeping the time and the start.
  void ChangeEnd(const T& end, bool fromCurrent = true) const {
    if (auto* found = this->Find()) tween_detail::ChangeEnd(*found, end, fromCurrent);
  }
};

template <class Self>
Self TweenOptions<Self>::Ease(const Curve& curve) const {
  return Ease(std::make_shared<const Curve>(curve));
}

namespace tween {

/// Kills every tween of that target: an object (through its transform or itself), a behaviour whose member a tween
/// drives, a faded graphic. Value tweens made from a getter and a setter have no target and are spared. Tweens
/// inside sequences are killed too; the sequence goes on.
void KillTarget(const Tracked& target, bool complete = false);
void KillTarget(const Transform& transform, bool complete = false);
/// Kills every tween given that `Id`.
void KillTarget(std::string_view id, bool complete = false);
/// Kills every tween, without completing any.
void KillAll();
/// Tweens not yet ended, a sequence counting as one.
int ActiveCount();

}  // namespace tween
}  // namespace engine
