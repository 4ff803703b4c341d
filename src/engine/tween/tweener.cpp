/*
 * Keeps the list that owns the running tween records, apart from those moved into a sequence.
 * Records enter through Add, called by Make, and the loop's step advances them and then drops the
 * dead ones and the emptied slots. Only Step shortens the list, so an index stays good while
 * callbacks add, take or kill records.
 */
#include "engine/tween/tweener.h"

#include <algorithm>

#include "engine/scene/game_time.h"
#include "engine/scene/loop.h"

namespace engine::tween_detail {

Tweener& Tweener::Get() {
  static Tweener tweener;
  return tweener;
}

void Tweener::Add(std::unique_ptr<Record> record) {
  if (!stepAdded) {
    stepAdded = true;
    loop::AddStep(loop::Phase::Tweens, "tweens", [] { Get().Step(game_time::Delta(), game_time::RealDelta()); });
  }
  records.push_back(std::move(record));
}

std::unique_ptr<Record> Tweener::Take(const Record& record) {
  // It is nearly always the newest.
  for (auto slot = records.rbegin(); slot != records.rend(); ++slot) {
    if (slot->get() == &record) return std::move(*slot);
  }
  return nullptr;
}

void Tweener::Step(float gameDelta, float realDelta) {
  const std::size_t count = records.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Callbacks may add records and so move the list; each is found again by its index.
    if (Record* record = records[i].get()) record->Advance(record->realTime ? realDelta : gameDelta);
  }
  // Erasing waits until the loop above is over, since it shifts the later slots.
  std::erase_if(records, [](const auto& record) { return !record || record->state == Record::State::Dead; });
}

void Tweener::KillWhere(const std::function<bool(const Record&)>& match, bool complete) {
  const std::size_t count = records.size();
  for (std::size_t i = 0; i < count; ++i) {
    Record* record = records[i].get();
    if (!record || record->state == Record::State::Dead) continue;
    if (match(*record)) {
      record->Kill(complete);
    } else {
      // A record that does not match may still hold others that do, as a sequence can, so the
      // filter is passed on inside it.
      record->KillInner(match, complete);
    }
  }
}

int Tweener::ActiveCount() const {
  return static_cast<int>(std::ranges::count_if(
      records, [](const auto& record) { return record && record->state != Record::State::Dead; }));
}

}  // namespace engine::tween_detail
