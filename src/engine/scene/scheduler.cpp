/*
 * Steps two queues of delayed work that belongs to behaviours: timed calls and suspended
 * coroutines. Entries are matched to their owner by address and dropped once its `Liveness` ends.
 * Cancelling only marks a timer and stopping only empties a routine's entry, so the next `Step`
 * does the erasing. For nested routines the queue holds the outermost handle, and the inner ones
 * hang from it through `wait.inner`.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>

#include "engine/core/error.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_time.h"

namespace engine {

Timers& Timers::Get() {
  static Timers timers;
  return timers;
}

void Timers::Add(const Behaviour& owner, std::string name, double due, float period, std::function<void()> action) {
  timers.push_back({&owner, owner.Life(), std::move(name), due, period, nextOrder++, std::move(action)});
}

void Timers::Cancel(const Behaviour& owner, std::string_view name) {
  for (Timer& timer : timers) {
    if (timer.owner == &owner && timer.name == name) timer.cancelled = true;
  }
}

void Timers::CancelAll(const Behaviour& owner) {
  for (Timer& timer : timers) {
    if (timer.owner == &owner) timer.cancelled = true;
  }
}

bool Timers::Has(const Behaviour& owner, std::string_view name) const {
  return std::ranges::any_of(timers, [&](const Timer& timer) {
    // The address alone would not do: a new behaviour may get the address of a freed one whose
    // timer has not been swept yet.
    return timer.owner == &owner && !timer.cancelled && timer.life.IsAlive() && timer.name == name;
  });
}

void Timers::Step(double now) {
  std::erase_if(timers, [](const Timer& timer) { return timer.cancelled || !timer.life.IsAlive(); });
  const std::uint64_t setBefore = nextOrder;
  struct Due {
    double due;
    std::uint64_t order;
  };
  std::vector<Due> due;
  for (const Timer& timer : timers) {
    if (timer.due <= now && timer.order < setBefore) due.push_back({timer.due, timer.order});
  }
  // Timers due at 2.0 with order 5, at 2.0 with order 3 and at 1.5 with order 9 fire as 9, 3, 5.
  std::ranges::sort(due, [](const Due& a, const Due& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });

  for (const Due& next : due) {
    // Earlier actions may have added timers, which moves the rest; find this one by its order.
    const auto at = std::ranges::find(timers, next.order, &Timer::order);
    if (at == timers.end() || at->cancelled || !at->life.IsAlive()) continue;
    // A copy, since the action may add timers, and a growing vector would move the function while
    // it runs.
    std::function<void()> action = at->action;
    // A negative period means one shot. It is marked before the action runs, so `Has` no longer
    // counts it there and the action may set a timer of the same name.
    if (at->period < 0.f) {
      at->cancelled = true;
    } else {
      // At most once a frame, however short the period.
      at->due = std::max(at->due + at->period, now);
      // With period 0.5, a timer due at 1.0 moves to 1.5 when now is 1.2, but to 3.0 when now is
      // 3.0: missed turns are not made up. The new order puts it behind timers already set for the
      // same moment.
      at->order = nextOrder++;
    }
    Guard(action);
  }
}

Routines& Routines::Get() {
  static Routines routines;
  return routines;
}

void Routine::Reset() {
  // A routine that was never started keeps what it threw before its first wait; it is reported as it goes.
  if (handle && handle.promise().failure) Guard([this] { RethrowFailure(); });
  if (handle) handle.destroy();
  handle = {};
}

void DestroyRoutine(Routine::Handle routine) {
  while (routine) {
    // Read first, as the wait lives in the promise, which `destroy` frees.
    const Routine::Handle inner = routine.promise().wait.inner;
    routine.destroy();
    routine = inner;
  }
}

void Routines::Add(const Behaviour& owner, Routine::Handle routine) {
  routines.push_back({&owner, owner.Life(), routine});
}

void Routines::StopAll(const Behaviour& owner) {
  for (Running& running : routines) {
    if (running.owner != &owner || !running.handle) continue;
    // A coroutine must not be destroyed while it runs, so `Step` does it after the resume returns.
    // The entry is emptied here either way.
    if (running.handle == resuming) {
      stopResuming = true;
    } else {
      DestroyRoutine(running.handle);
    }
    running.handle = {};
  }
}

void Routines::Clear() {
  for (Running& running : routines) DestroyRoutine(running.handle);
  routines.clear();
}

namespace {

bool IsOver(Routine::Wait& wait, double gameNow, double realNow) {
  using Kind = Routine::Wait::Kind;
  switch (wait.kind) {
    case Kind::None:
    case Kind::Frame: return true;
    case Kind::GameTime: return gameNow >= wait.due;
    case Kind::RealTime: return realNow >= wait.due;
    case Kind::Until: return wait.ready();
    case Kind::Routine: return false;
  }
  return true;
}

/// Resumes the innermost routine if its wait is over, and the outer ones whose inner routine ended.
/// True when the whole chain has ended.
bool Advance(Routine::Handle routine, double gameNow, double realNow) {
  Routine::Wait& wait = routine.promise().wait;
  if (wait.kind == Routine::Wait::Kind::Routine) {
    // An inner routine that throws after its first wait leaves through here as an exception, past
    // the outer routines, to the `Guard` in `Step`, which then destroys the whole chain.
    if (!Advance(wait.inner, gameNow, realNow)) return false;
    DestroyRoutine(wait.inner);
    wait = {};
  } else if (!IsOver(wait, gameNow, realNow)) {
    return false;
  }
  // Cleared before the resume, because the routine records its next wait in the same place.
  wait = {};
  routine.resume();
  if (routine.promise().failure) std::rethrow_exception(std::exchange(routine.promise().failure, {}));
  return routine.done();
}

}  // namespace

void Routines::Step(double gameNow, double realNow) {
  std::erase_if(routines, [](const Running& running) {
    if (running.handle && !running.life.IsAlive()) DestroyRoutine(running.handle);
    return !running.handle || !running.life.IsAlive();
  });
  // A resumed routine may start others, which can move the entries, so they are reached by index
  // and only up to the old count. Nothing is erased inside the loop, so the indices hold.
  const std::size_t count = routines.size();
  for (std::size_t i = 0; i < count; ++i) {
    const Routine::Handle handle = routines[i].handle;
    if (!handle || !routines[i].life.IsAlive()) continue;
    bool ended = true;
    resuming = handle;
    const bool ok = Guard([&] { ended = Advance(handle, gameNow, realNow); });
    resuming = {};
    if (std::exchange(stopResuming, false)) {
      DestroyRoutine(handle);
    } else if (ended || !ok) {
      DestroyRoutine(handle);
      routines[i].handle = {};
    }
  }
}

WaitFor NextFrame() { return {{.kind = Routine::Wait::Kind::Frame}}; }

// The moment is fixed by this call: 0.5 seconds at game time 10.0 give 10.5, and the first step at
// or past that goes on.
WaitFor WaitSeconds(float seconds) {
  return {{.kind = Routine::Wait::Kind::GameTime, .due = game_time::Now() + seconds}};
}

WaitFor WaitRealSeconds(float seconds) {
  return {{.kind = Routine::Wait::Kind::RealTime, .due = game_time::RealNow() + seconds}};
}

// The routine suspends even when `ready` would already return true; the first test comes in a
// later `Step`.
WaitFor WaitUntil(std::function<bool()> ready) {
  return {{.kind = Routine::Wait::Kind::Until, .ready = std::move(ready)}};
}

WaitFor WaitWhile(std::function<bool()> busy) {
  return WaitUntil([busy = std::move(busy)] { return !busy(); });
}

}  // namespace engine
