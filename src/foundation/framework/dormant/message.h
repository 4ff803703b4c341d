// A message of the dormant dispatch: a sent flag and a handled flag that a pool clears and sets as messages come
// and go.
#pragma once

namespace game {

class Message {
 public:
  virtual ~Message() = default;

  bool IsSent = false;
  bool IsHandled = false;

  /// Back to a blank message; flags are the pool's to set.
  virtual void Clear() {}
};

}  // namespace game
