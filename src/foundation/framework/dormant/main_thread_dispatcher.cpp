/*
 * Callers append actions to two lists under one mutex, and the per-frame step takes out what is
 * ready and runs it. Immediate actions run before delayed ones that have come due, each group in
 * queue order. Worker threads use neither list and are tracked by an atomic count.
 */
#include "foundation/framework/dormant/main_thread_dispatcher.h"

#include <chrono>
#include <thread>

#include "engine/scene/behaviour_type.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"

namespace game {

REGISTER_BEHAVIOUR(MainThreadDispatcher);

MainThreadDispatcher& MainThreadDispatcher::Current() {
  if (!current) current = &engine::Object::Create("MainThreadDispatcher").Add<MainThreadDispatcher>();
  return *current;
}

void MainThreadDispatcher::QueueOnMainThread(std::function<void()> action) {
  MainThreadDispatcher& self = Current();
  std::scoped_lock hold(self.guard);
  self.actions.push_back(std::move(action));
}

void MainThreadDispatcher::QueueOnMainThread(std::function<void()> action, float delay) {
  // Only an exact 0 takes the immediate list. A negative delay is stored with a due time already
  // past, so it runs at the next `Update`, after the immediate actions.
  if (delay == 0.f) {
    QueueOnMainThread(std::move(action));
    return;
  }
  MainThreadDispatcher& self = Current();
  std::scoped_lock hold(self.guard);
  self.delayed.push_back({engine::game_time::Now() + delay, std::move(action)});
}

void MainThreadDispatcher::RunAsync(std::function<void()> action) {
  while (numThreads.load() >= kMaxThreads) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  numThreads.fetch_add(1);
  std::thread([action = std::move(action)] {
    action();
    numThreads.fetch_sub(1);
  }).detach();
}

void MainThreadDispatcher::Update() {
  // Copies are taken under the lock and run outside it, so an action may queue again.
  std::vector<std::function<void()>> now;
  std::vector<Delayed> due;
  {
    std::scoped_lock hold(guard);
    now.swap(actions);
    const double time = engine::game_time::Now();
    // `erase` returns the following entry, so the iterator steps on only when an entry stays. An
    // action queued at 10 with a delay of 2.5 leaves in the first frame whose time is at least
    // 12.5.
    for (auto at = delayed.begin(); at != delayed.end();) {
      if (at->due <= time) {
        due.push_back(std::move(*at));
        at = delayed.erase(at);
      } else {
        ++at;
      }
    }
  }
  for (const auto& action : now) action();
  for (const Delayed& item : due) item.action();
}

}  // namespace game
