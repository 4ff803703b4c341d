// A main-thread queue for actions posted from other threads. A spin lock on one atomic word guards the queue; the
// per-frame step holds it only while it moves the queued actions out, never while they run. Nothing in the game
// starts it.
#pragma once

#include <atomic>
#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace game {

class ThreadManager : public engine::Behaviour {
 public:
  static constexpr int ACTION_IDLE = 0;
  static constexpr int ACTION_INIT = 1;

  /// Makes the hidden, scene-surviving instance on the first call, then runs `onFinish` if given.
  static void Init(const std::function<void()>& onFinish = {});
  /// Queues for the next frame; dropped before `Init`.
  static void PostAction(std::function<void()> action);
  void AddAction(std::function<void()> action);

  static bool IsBuild() { return static_cast<bool>(_instance); }
  /// This thread's lock token: never `ACTION_IDLE` nor `ACTION_INIT`.
  static int CurrentThreadToken();

 protected:
  void Update() override;

 private:
  static void Lock(int token);
  static void Unlock();

  std::vector<std::function<void()>> actionList;
  std::vector<std::function<void()>> runList;
  int m_MainThreadId = 0;

  static inline std::atomic<int> _ActionValue{ACTION_IDLE};
  static inline engine::Ref<ThreadManager> _instance;
};

}  // namespace game
