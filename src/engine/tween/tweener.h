// The running tweens, in the order they were made, and the step that the loop runs in its tween phase.
//
// The step is added to `loop::Phase::Tweens` lazily, when the first tween is made; nothing needs to set it up.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/record.h"

namespace engine::tween_detail {

class Tweener {
 public:
  static Tweener& Get();

  template <class Kind, class... Args>
  Kind& Make(Args&&... args) {
    auto record = std::make_unique<Kind>(std::forward<Args>(args)...);
    Kind& made = *record;
    Add(std::move(record));
    return made;
  }
  /// Takes a tween out of the running ones, for a sequence; null when it is not among them.
  std::unique_ptr<Record> Take(const Record& record);

  /// Advances every tween made before the step, each by its own clock. One made meanwhile waits for the next step.
  void Step(float gameDelta, float realDelta);
  void KillWhere(const std::function<bool(const Record&)>& match, bool complete);
  int ActiveCount() const;

 private:
  Tweener() = default;
  void Add(std::unique_ptr<Record> record);

  // A tween taken into a sequence leaves an empty slot, so that a step in progress keeps its place.
  std::vector<std::unique_ptr<Record>> records;
  bool stepAdded = false;
};

}  // namespace engine::tween_detail
