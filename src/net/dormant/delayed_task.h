// One pending job that runs on a worker thread after a delay, unless it is cancelled or replaced first.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace net::dormant {

class DelayedTask {
 public:
  DelayedTask();
  /// A job still waiting is dropped; one already running is waited for.
  ~DelayedTask();
  DelayedTask(const DelayedTask&) = delete;
  DelayedTask& operator=(const DelayedTask&) = delete;

  /// Replaces the pending job. Never waits for a running one, so it is safe from any thread.
  void Start(std::chrono::milliseconds delay, std::function<void()> job);
  void Cancel();
  bool Pending() const;

 private:
  void Run();

  mutable std::mutex mutex;
  std::condition_variable changed;
  std::optional<std::chrono::steady_clock::time_point> due;
  std::function<void()> job;
  bool stopping = false;
  std::thread worker;
};

}  // namespace net::dormant
