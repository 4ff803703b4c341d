// An event of the socket clients: handlers may be added, removed and raised from any thread.
#pragma once

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/error.h"

namespace net::dormant {

template <class... Args>
class ThreadEvent {
 public:
  using Handler = std::function<void(Args...)>;

  /// Returns an id for `Remove`.
  int Add(Handler handler) {
    const std::lock_guard lock(mutex);
    handlers.emplace_back(++lastId, std::move(handler));
    return lastId;
  }
  void Remove(int id) {
    const std::lock_guard lock(mutex);
    std::erase_if(handlers, [id](const auto& entry) { return entry.first == id; });
  }

  /// Runs every handler outside the lock, so that one may add or remove handlers. What one throws is reported.
  void operator()(Args... args) const {
    std::vector<std::pair<int, Handler>> called;
    {
      const std::lock_guard lock(mutex);
      called = handlers;
    }
    for (const auto& entry : called) engine::Guard([&] { entry.second(args...); });
  }

 private:
  mutable std::mutex mutex;
  std::vector<std::pair<int, Handler>> handlers;
  int lastId = 0;
};

}  // namespace net::dormant
