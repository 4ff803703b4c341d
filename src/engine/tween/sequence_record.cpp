#include "engine/tween/sequence_record.h"

#include <algorithm>

namespace engine::tween_detail {

SequenceRecord::SequenceRecord() : Record({}, {}, 0.f) { ease = engine::Ease::Linear; }

void SequenceRecord::Place(Item item) {
  lastStart = item.start;
  const auto after = std::ranges::upper_bound(items, item.start, {}, &Item::start);
  items.insert(after, std::move(item));
}

void SequenceRecord::Insert(float at, std::unique_ptr<Record> tween) {
  at = std::max(at, 0.f);
  tween->inSequence = true;
  duration = std::max(duration, at + tween->FullLength());
  Place({at, std::move(tween), {}});
}

void SequenceRecord::InsertCallback(float at, Action action) {
  at = std::max(at, 0.f);
  duration = std::max(duration, at);
  Place({at, nullptr, std::move(action)});
}

float SequenceRecord::TimelineAt(int at, float time) const {
  // A linear timeline keeps its times exact, so that a callback at a time runs at the step that reaches it.
  if (!curve && ease == engine::Ease::Linear) return Backwards(at) ? duration - time : time;
  return duration * Progress(at, time);
}

void SequenceRecord::PlayTo(int at, float from, float to, bool fromStart) {
  const float start = TimelineAt(at, from), end = TimelineAt(at, to);
  if (Backwards(at) || end < start) return ShowAt(end);
  PlayForward(start, end, fromStart);
}

void SequenceRecord::PlayForward(float from, float to, bool fromStart) {
  const std::uint32_t mark = epoch;
  for (Item& item : items) {
    // The timeline's time is a sum of frame times, so an item counts as reached a little early, by the same margin
    // at both ends of the step, so that each callback runs once.
    if (item.start > to + kSlack) break;
    if (!item.tween) {
      if (!fromStart && item.start <= from + kSlack) continue;
      Call(item.callback);
    } else {
      Record& tween = *item.tween;
      if (tween.state != State::Playing) continue;
      tween.Advance(to - item.start - tween.LocalTime());
    }
    if (Interrupted(mark)) return;
  }
}

void SequenceRecord::Pose(int at, float time) { ShowAt(TimelineAt(at, time)); }

void SequenceRecord::ShowAt(float time) {
  // Items still to come show their starts first, latest first, so that where several drive one value the earliest
  // start wins; then the items under way show their values in order.
  for (auto item = items.rbegin(); item != items.rend(); ++item) {
    if (item->tween && item->start > time) item->tween->SeekLocal(time - item->start);
  }
  for (Item& item : items) {
    if (item.tween && item.start <= time) item.tween->SeekLocal(time - item.start);
  }
}

void SequenceRecord::LoopBegins(int at) {
  if (!Backwards(at)) ShowStart();
}

void SequenceRecord::ShowStart() {
  for (auto item = items.rbegin(); item != items.rend(); ++item) {
    if (item->tween) item->tween->Rewind();
  }
}

void SequenceRecord::Release() {
  for (auto item = items.rbegin(); item != items.rend(); ++item) {
    if (item->tween) item->tween->Kill(false);
  }
}

void SequenceRecord::Ended() {
  for (Item& item : items) {
    if (item.tween && item.tween->state != State::Dead) item.tween->Die();
  }
}

bool SequenceRecord::ChildrenAlive() const {
  // A sequence whose every item has gone with its target or owner has nothing left to do. One that was only killed
  // leaves the rest of the timeline to play.
  if (items.empty()) return true;
  return std::ranges::any_of(items, [](const Item& item) {
    return item.tween ? item.tween->TargetAlive() : static_cast<bool>(item.callback);
  });
}

void SequenceRecord::KillInner(const std::function<bool(const Record&)>& match, bool complete) {
  for (Item& item : items) {
    if (!item.tween || item.tween->state == State::Dead) continue;
    if (match(*item.tween)) {
      item.tween->Kill(complete);
    } else {
      item.tween->KillInner(match, complete);
    }
  }
}

}  // namespace engine::tween_detail
