#include "foundation/framework/dormant/thread_manager.h"

#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"

namespace game {

REGISTER_BEHAVIOUR(ThreadManager);

int ThreadManager::CurrentThreadToken() {
  static std::atomic<int> next{ACTION_INIT + 1};
  thread_local const int token = next.fetch_add(1);
  return token;
}

void ThreadManager::Lock(int token) {
  // A taker writes its token where the word is idle, and holds the lock once the word reads back as its own.
  for (;;) {
    int expected = ACTION_IDLE;
    _ActionValue.compare_exchange_strong(expected, token, std::memory_order_acquire);
    if (_ActionValue.load(std::memory_order_acquire) == token) return;
  }
}

void ThreadManager::Unlock() { _ActionValue.exchange(ACTION_IDLE, std::memory_order_release); }

void ThreadManager::Init(const std::function<void()>& onFinish) {
  Lock(ACTION_INIT);
  if (!_instance) {
    engine::Object& holder = engine::Object::Create("ThreadManager");
    ThreadManager& manager = holder.Add<ThreadManager>();
    manager.m_MainThreadId = CurrentThreadToken();
    holder.SurviveSceneChange();
    _instance = &manager;
  }
  Unlock();
  if (onFinish) onFinish();
}

void ThreadManager::PostAction(std::function<void()> action) {
  if (ThreadManager* manager = _instance.Get()) manager->AddAction(std::move(action));
}

void ThreadManager::AddAction(std::function<void()> action) {
  if (!action) return;
  Lock(CurrentThreadToken());
  actionList.push_back(std::move(action));
  Unlock();
}

void ThreadManager::Update() {
  Lock(m_MainThreadId);
  for (auto& action : actionList) runList.push_back(std::move(action));
  actionList.clear();
  Unlock();
  // An action may post again: that one waits for the next frame.
  std::vector<std::function<void()>> running = std::move(runList);
  runList.clear();
  for (const auto& action : running) action();
}

}  // namespace game
