// The timer and routine queues behind `Behaviour::CallAfter` and `Behaviour::StartRoutine`, stepped by the loop.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace engine {

class Behaviour;

class Timers {
 public:
  static Timers& Get();

  void Add(const Behaviour& owner, std::string name, double due, float period, std::function<void()> action);
  void Cancel(const Behaviour& owner, std::string_view name);
  void CancelAll(const Behaviour& owner);
  bool Has(const Behaviour& owner, std::string_view name) const;
  /// Fires what is due, in order of time and then of setting; timers set meanwhile wait for the next step.
  void Step(double now);
  void Clear() { timers.clear(); }
  int Count() const { return static_cast<int>(timers.size()); }

 private:
  struct Timer {
    const Behaviour* owner;
    Liveness life;
    std::string name;
    double due;
    float period;
    std::uint64_t order;
    std::function<void()> action;
    bool cancelled = false;
  };

  std::vector<Timer> timers;
  std::uint64_t nextOrder = 0;
};

class Routines {
 public:
  static Routines& Get();

  void Add(const Behaviour& owner, Routine::Handle routine);
  void StopAll(const Behaviour& owner);
  /// Resumes, one by one, each routine whose wait is over. Routines added meanwhile wait for the next step.
  void Step(double gameNow, double realNow);
  void Clear();
  int Count() const { return static_cast<int>(routines.size()); }

 private:
  struct Running {
    const Behaviour* owner;
    Liveness life;
    Routine::Handle handle;
  };

  std::vector<Running> routines;
  // A routine may stop itself, or its owner go, while it runs: it is destroyed once it has suspended.
  Routine::Handle resuming;
  bool stopResuming = false;
};

/// Destroys a routine and every inner routine it waits on.
void DestroyRoutine(Routine::Handle routine);

}  // namespace engine
