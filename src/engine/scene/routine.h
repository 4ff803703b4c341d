// Routines: member functions written as C++20 coroutines that wait across frames.
//
//     Routine Blink(int times) {
//       for (int i = 0; i < times; ++i) {
//         icon->SetActive(i % 2 == 0);
//         co_await WaitSeconds(0.2f);
//       }
//     }
//     StartRoutine(Blink(3));
//
// A routine runs inline up to its first wait. It stops when its owner is hidden or destroyed. Take arguments by value:
// a reference may be gone by the time the routine goes on.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  /// What a suspended routine waits for.
  struct Wait {
    enum class Kind { None, Frame, GameTime, RealTime, Until, Routine };
    Kind kind = Kind::None;
    /// For the two times: the moment it may go on.
    double due = 0.;
    /// For `Until`: true when it may go on.
    std::function<bool()> ready;
    /// For `Routine`: the inner routine it waits on.
    Handle inner;
  };

  struct promise_type {
    Wait wait;
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle = std::exchange(other.handle, {});
    }
    return *this;
  }
  ~Routine() { Reset(); }

  bool Done() const { return !handle || handle.done(); }
  /// Gives up ownership, for the scheduler.
  Handle Release() { return std::exchange(handle, {}); }
  /// Throws what a routine that ended before its first wait threw.
  void RethrowFailure() {
    if (handle && handle.promise().failure) std::rethrow_exception(std::exchange(handle.promise().failure, {}));
  }

  // Waiting on another routine: `co_await Fade(0.5f);` goes on when the inner one ends. One that failed at once
  // throws into the routine that waits on it.
  bool await_ready() const noexcept { return Done(); }
  void await_suspend(Handle outer) noexcept {
    outer.promise().wait = {.kind = Wait::Kind::Routine, .inner = Release()};
  }
  void await_resume() { RethrowFailure(); }

 private:
  explicit Routine(Handle handle) : handle(handle) {}
  void Reset();

  Handle handle;
};

/// Awaitable that records one wait in the routine's promise.
struct WaitFor {
  Routine::Wait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle routine) noexcept { routine.promise().wait = std::move(wait); }
  void await_resume() const noexcept {}
};

/// Until the next frame's routine step; also at time scale 0.
WaitFor NextFrame();
/// Game seconds, which stop while the game is paused.
WaitFor WaitSeconds(float seconds);
WaitFor WaitRealSeconds(float seconds);
/// Tested once a frame, also at time scale 0.
WaitFor WaitUntil(std::function<bool()> ready);
WaitFor WaitWhile(std::function<bool()> busy);

}  // namespace engine
