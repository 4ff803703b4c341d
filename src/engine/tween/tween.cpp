/*
 * Turns calls on a handle into changes to the record behind it. Each call looks the record up
 * through `Find` and does nothing, or gives false or zero, when there is none. Options are written
 * straight into the record's fields, while kills, restarts and jumps are left to the record
 * itself. The free functions at the end pass the `Tweener` a test that picks which records to
 * kill.
 */
#include "engine/tween/tween.h"

#include "engine/core/error.h"
#include "engine/scene/object.h"
#include "engine/tween/tweener.h"

namespace engine {

using tween_detail::Record;

TweenHandle::TweenHandle(Record& record) : record(&record) {}

// Look the record up again for each call and do not keep the pointer: a callback may end the tween
// in between.
Record* TweenHandle::Find() const {
  // A tween whose target is gone has ended, though its step has not yet seen it.
  Record* found = record.Get();
  return found && found->TargetAlive() ? found : nullptr;
}

bool TweenHandle::IsAlive() const { return Find() != nullptr; }

// Being found is not enough, since a living record can be in a state other than `Playing`.
bool TweenHandle::IsPlaying() const {
  const Record* found = Find();
  return found && found->state == Record::State::Playing && !found->paused;
}

void TweenHandle::Kill(bool complete) const {
  if (Record* found = Find()) found->Kill(complete);
}

void TweenHandle::Pause() const {
  if (Record* found = Find()) found->paused = true;
}

void TweenHandle::Play() const {
  if (Record* found = Find()) found->paused = false;
}

void TweenHandle::Restart(bool includeDelay) const {
  if (Record* found = Find()) found->Restart(includeDelay);
}

void TweenHandle::Goto(float seconds) const {
  if (Record* found = Find()) found->Goto(seconds);
}

float TweenHandle::Elapsed() const {
  const Record* found = Find();
  return found ? found->Elapsed() : 0.f;
}

float TweenHandle::Duration() const {
  const Record* found = Find();
  return found && (found->begun || !found->speedBased) ? found->duration : 0.f;
}

int TweenHandle::CompletedLoops() const {
  const Record* found = Find();
  if (!found) return 0;
  // `loop` counts from 0, so it equals the loops already finished: 2 during the third. Once play
  // is over, that last loop counts too, giving 3.
  return found->loop + (found->state == Record::State::Playing ? 0 : 1);
}

void TweenHandle::SetEase(engine::Ease ease, float parameter) const {
  if (Record* found = Find()) {
    found->ease = ease;
    found->easeParameter = parameter;
    // A curve takes the place of the ease, so one left here would hide the ease just set.
    found->curve = nullptr;
  }
}

void TweenHandle::SetCurve(std::shared_ptr<const Curve> curve) const {
  if (Record* found = Find()) found->curve = std::move(curve);
}

void TweenHandle::SetDelay(float seconds) const {
  if (Record* found = Find()) found->delay = std::max(seconds, 0.f);
}

void TweenHandle::SetLoops(int count, LoopType type) const {
  if (Record* found = Find()) {
    found->loops = count;
    found->loopType = type;
  }
}

void TweenHandle::SetRealTime(bool real) const {
  if (Record* found = Find()) found->realTime = real;
}

void TweenHandle::SetSpeedBased(bool speedBased) const {
  Record* found = Find();
  // Setting the same mode twice must stop here. With a speed of 5, a second pass would copy the
  // emptied duration over it and leave a speed of 0.
  if (!found || found->speedBased == speedBased) return;
  if (found->IsSequence()) Fail("a sequence cannot be speed-based");
  // By then the duration has been worked out from the distance, so it no longer holds the number
  // that was given.
  if (found->begun) Fail("a tween that has begun cannot change to or from speed-based");
  found->speedBased = speedBased;
  // Until it begins, the speed waits in its own field and the duration is unknown.
  if (speedBased) {
    found->speed = found->duration;
    found->duration = 0.f;
  } else {
    // Gives back the number first passed in, which now reads as seconds.
    found->duration = found->speed;
  }
}

void TweenHandle::SetId(std::string id) const {
  if (Record* found = Find()) found->id = std::move(id);
}

// Each hook holds one action, so setting it again replaces the earlier one.
void TweenHandle::SetHook(Hook hook, Action action) const {
  Record* found = Find();
  if (!found) return;
  switch (hook) {
    case Hook::Start: found->onStart = std::move(action); break;
    case Hook::Update: found->onUpdate = std::move(action); break;
    case Hook::StepComplete: found->onStepComplete = std::move(action); break;
    case Hook::Complete: found->onComplete = std::move(action); break;
  }
}

namespace tween {

using tween_detail::Tweener;

void KillTarget(const Tracked& target, bool complete) {
  // The test refers to `target` without copying it, so it must not be kept beyond this call.
  Tweener::Get().KillWhere([&target](const Record& record) { return record.Matches(target); }, complete);
}

void KillTarget(const Transform& transform, bool complete) { KillTarget(transform.object(), complete); }

void KillTarget(std::string_view id, bool complete) {
  // Without this, an empty name would match the tweens that were never given an id.
  if (id.empty()) return;
  Tweener::Get().KillWhere([id](const Record& record) { return record.id == id; }, complete);
}

void KillAll() {
  Tweener::Get().KillWhere([](const Record&) { return true; }, false);
}

int ActiveCount() { return Tweener::Get().ActiveCount(); }

}  // namespace tween
}  // namespace engine
