// The record behind a `Sequence`: its items on a timeline, which it plays forward with their callbacks, or shows at
// a time without them.
#pragma once

#include <memory>
#include <vector>

#include "engine/tween/record.h"

namespace engine::tween_detail {

class SequenceRecord final : public Record {
 public:
  SequenceRecord();

  /// `at` is seconds from the timeline's start.
  void Insert(float at, std::unique_ptr<Record> tween);
  void InsertCallback(float at, Action action);
  void Extend(float seconds) { duration += seconds; }
  float LastStart() const { return lastStart; }

  bool IsSequence() const override { return true; }
  void KillInner(const std::function<bool(const Record&)>& match, bool complete) override;

 private:
  /// A tween, or else a callback.
  struct Item {
    float start;
    std::unique_ptr<Record> tween;
    Action callback;
  };

  void Pose(int at, float time) override;
  void PlayTo(int at, float from, float to, bool fromStart) override;
  void Release() override;
  void LoopBegins(int at) override;
  void ShowStart() override;
  void Ended() override;
  bool ChildrenAlive() const override;

  /// The timeline's time at a loop's time: the ease and the way back of a yoyo applied.
  float TimelineAt(int at, float time) const;
  /// Runs what lies after `from` up to `to`, and at `from` too when the loop has only just begun.
  void PlayForward(float from, float to, bool fromStart);
  void ShowAt(float time);
  void Place(Item item);

  // In order of start; items of one start in the order they were placed.
  std::vector<Item> items;
  float lastStart = 0.f;
};

}  // namespace engine::tween_detail
