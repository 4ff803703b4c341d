// A free list of messages that grows by a fixed step when it runs dry, so that busy senders do not allocate per
// message. Not thread-safe: the dispatch runs on the main thread.
#pragma once

#include <memory>
#include <vector>

namespace game {

template <class T>
class MessagePool {
 public:
  MessagePool(int initialCount, int growthStep) : growthStep(growthStep) { Grow(initialCount); }

  T& Take() {
    if (free.empty()) Grow(growthStep);
    T* message = free.back();
    free.pop_back();
    return *message;
  }
  void Give(T& message) { free.push_back(&message); }

  int FreeCount() const { return static_cast<int>(free.size()); }
  int Created() const { return static_cast<int>(owned.size()); }

 private:
  void Grow(int count) {
    for (int i = 0; i < count; ++i) free.push_back(owned.emplace_back(std::make_unique<T>()).get());
  }

  int growthStep;
  std::vector<std::unique_ptr<T>> owned;
  std::vector<T*> free;
};

}  // namespace game
