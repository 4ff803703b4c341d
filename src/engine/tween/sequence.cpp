/*
 * Builds a sequence out of tweens, pauses and callbacks. Each adding call finds the record behind
 * its handle, passes it through Open and places the new item on the record's timeline; the tween
 * calls share Add. They return the same handle, so that calls can be chained.
 */
#include "engine/tween/sequence.h"

#include "engine/core/error.h"
#include "engine/tween/sequence_record.h"
#include "engine/tween/tweener.h"

namespace engine {

using tween_detail::Record;
using tween_detail::SequenceRecord;
using tween_detail::Tweener;

namespace {

// Null stays null, which makes adding to an absent sequence do nothing. The cast is unchecked: the
// record must be a SequenceRecord, as NewSequence makes it.
SequenceRecord* Open(Record* record) {
  if (!record) return nullptr;
  if (record->begun) Fail("a sequence takes no more items once it has begun");
  // Also what keeps a sequence from going inside itself, however deep.
  if (record->inSequence) Fail("a sequence inside another takes no more items");
  return static_cast<SequenceRecord*>(record);
}

}  // namespace

Sequence Sequence::Add(Place place, float at, const TweenHandle& tween) const {
  SequenceRecord* sequence = Open(Find());
  Record* item = tween.Find();
  if (!sequence || !item) return *this;
  if (item == sequence) Fail("a sequence cannot go inside itself");
  if (item->begun) Fail("a tween that has begun cannot go into a sequence");
  // The length must be known now, but a speed-based tween gets its duration only in Begin, and an
  // endless one has no full length.
  if (item->speedBased) Fail("a speed-based tween cannot go into a sequence");
  if (item->loops < 0) Fail("an endless tween cannot go into a sequence");
  // Ownership moves from the tweener to the sequence here, after the other checks, so that a tween
  // they refuse has not been taken out.
  std::unique_ptr<Record> taken = Tweener::Get().Take(*item);
  if (!taken) Fail("that tween is in a sequence already");
  // Read before the insertion, so the end is that of the earlier items.
  const float start = place == Place::End ? sequence->duration : place == Place::WithLast ? sequence->LastStart() : at;
  sequence->Insert(start, std::move(taken));
  return *this;
}

Sequence Sequence::Append(const TweenHandle& tween) const { return Add(Place::End, 0.f, tween); }

Sequence Sequence::Join(const TweenHandle& tween) const { return Add(Place::WithLast, 0.f, tween); }

Sequence Sequence::Insert(float at, const TweenHandle& tween) const { return Add(Place::At, at, tween); }

Sequence Sequence::AppendInterval(float seconds) const {
  // A negative pause counts as none and cannot pull the end back.
  if (SequenceRecord* sequence = Open(Find())) sequence->Extend(std::max(seconds, 0.f));
  return *this;
}

Sequence Sequence::AppendCallback(Action action) const {
  if (SequenceRecord* sequence = Open(Find())) sequence->InsertCallback(sequence->duration, std::move(action));
  return *this;
}

Sequence Sequence::InsertCallback(float at, Action action) const {
  if (SequenceRecord* sequence = Open(Find())) sequence->InsertCallback(at, std::move(action));
  return *this;
}

namespace tween {

Sequence NewSequence() { return Sequence(Tweener::Get().Make<SequenceRecord>()); }

}  // namespace tween
}  // namespace engine
