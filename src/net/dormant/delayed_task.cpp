/*
 * A single worker thread sleeps until `due` and then runs `job`. `Start`, `Cancel` and the
 * destructor change that state under the mutex and wake the worker, which then looks at it afresh.
 */
#include "net/dormant/delayed_task.h"

#include "engine/core/error.h"

namespace net::dormant {

// The thread is the last member declared, so the mutex and the state exist before `Run` uses them.
DelayedTask::DelayedTask() : worker([this] { Run(); }) {}

DelayedTask::~DelayedTask() {
  {
    const std::lock_guard lock(mutex);
    stopping = true;
    due.reset();
  }
  changed.notify_all();
  // A job must not destroy its own task, since a thread cannot join itself.
  worker.join();
}

void DelayedTask::Start(std::chrono::milliseconds delay, std::function<void()> given) {
  {
    const std::lock_guard lock(mutex);
    due = std::chrono::steady_clock::now() + delay;
    job = std::move(given);
  }
  changed.notify_all();
}

void DelayedTask::Cancel() {
  {
    const std::lock_guard lock(mutex);
    due.reset();
    job = nullptr;
  }
  changed.notify_all();
}

bool DelayedTask::Pending() const {
  const std::lock_guard lock(mutex);
  return due.has_value();
}

void DelayedTask::Run() {
  std::unique_lock lock(mutex);
  while (!stopping) {
    if (!due) {
      changed.wait(lock);
      continue;
    }
    changed.wait_until(lock, *due);
    // Woken early, cancelled or moved on: look again.
    if (!due || std::chrono::steady_clock::now() < *due) continue;
    due.reset();
    // Moved out before the lock is released, so that a `Start` during the run can store the next
    // job without touching this one.
    const auto running = std::move(job);
    job = nullptr;
    // The job runs unlocked, so it may itself call `Start` or `Cancel`.
    lock.unlock();
    engine::Guard([&] { running(); });
    lock.lock();
  }
}

}  // namespace net::dormant
