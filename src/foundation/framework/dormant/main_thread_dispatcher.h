// The framework's second dispatcher: actions queued for the main thread, at once or after a delay in game seconds,
// and actions run on worker threads, at most eight at a time. Nothing in the game creates or calls it.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace game {

class MainThreadDispatcher : public engine::Behaviour {
 public:
  static constexpr int kMaxThreads = 8;

  /// Made on demand on a scene object of its own.
  static MainThreadDispatcher& Current();

  /// Runs on the main thread at the next frame.
  static void QueueOnMainThread(std::function<void()> action);
  /// Runs on the main thread once `delay` game seconds have passed.
  static void QueueOnMainThread(std::function<void()> action, float delay);
  /// Runs `action` on a new worker thread; while eight are busy the caller waits in 1 ms sleeps.
  static void RunAsync(std::function<void()> action);

  static int BusyThreads() { return numThreads.load(); }

 protected:
  void Update() override;

 private:
  struct Delayed {
    double due = 0.;
    std::function<void()> action;
  };

  std::mutex guard;
  std::vector<std::function<void()>> actions;
  std::vector<Delayed> delayed;

  static inline std::atomic<int> numThreads{0};
  static inline engine::Ref<MainThreadDispatcher> current;
};

}  // namespace game
