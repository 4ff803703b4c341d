#include "engine/tween/record.h"

#include <cmath>

namespace engine::tween_detail {

Record::Record(Liveness anchor, Liveness target, float duration)
    : duration(std::max(duration, 0.f)), anchor(anchor), target(target) {}

void Record::Call(const Action& action) {
  if (action) Guard([&] { action(); });
}

float Record::Progress(int at, float time) const {
  float t = duration > 0.f ? std::min(time / duration, 1.f) : 1.f;
  if (Backwards(at)) t = 1.f - t;
  return curve ? curve->Evaluate(t) : Eased(ease, t, easeParameter);
}

void Record::Begin() {
  begun = true;
  Capture();
  // A speed of 0 takes no time rather than for ever: whatever waits on the completion still gets it.
  if (speedBased) duration = std::max(Fraction(Distance(), speed), 0.f);
}

void Record::Die() {
  state = State::Dead;
  Ended();
  Expire();
}

void Record::Advance(float dt) {
  if (state != State::Playing) return;
  // Also when paused, so that a paused tween of a destroyed object does not linger.
  if (!TargetAlive()) return Die();
  if (paused) return;
  const std::uint32_t mark = epoch;
  dt = std::max(dt, 0.f);
  if (delayElapsed < delay) {
    delayElapsed += dt;
    if (delayElapsed < delay - kSlack) return;
    dt = std::max(delayElapsed - delay, 0.f);
    delayElapsed = delay;
  }
  if (!begun) Begin();
  if (!started) {
    started = true;
    Call(onStart);
    if (Interrupted(mark)) return;
  }
  for (;;) {
    const float from = loopTime;
    loopTime += dt;
    const bool ends = loopTime >= duration - kSlack;
    // Within one tween the time left over at the end of a loop goes on into the next.
    dt = ends ? std::max(loopTime - duration, 0.f) : 0.f;
    if (ends) loopTime = duration;
    PlayTo(loop, from, loopTime, !entered);
    entered = true;
    if (Interrupted(mark)) return;
    Call(onUpdate);
    if (Interrupted(mark)) return;
    if (!ends) return;
    Call(onStepComplete);
    if (Interrupted(mark)) return;
    if (loops >= 0 && loop + 1 >= LoopCount()) return Complete();
    ++loop;
    loopTime = 0.f;
    entered = false;
    LoopBegins(loop);
    if (Interrupted(mark)) return;
    // A loop of no length takes a step of its own, so that an endless one cannot hold up the frame.
    if (duration <= 0.f) return;
  }
}

void Record::Complete() {
  state = State::Completing;
  Call(onComplete);
  if (state != State::Completing) return;
  if (inSequence) {
    state = State::Finished;
  } else {
    Die();
  }
}

void Record::Kill(bool complete) {
  if (state == State::Dead) return;
  ++epoch;
  if (state != State::Playing) return Die();
  if (!TargetAlive()) return Die();
  if (!complete) {
    if (begun) Release();
    return Die();
  }
  if (!begun) Begin();
  delayElapsed = delay;
  if (loops >= 0) loop = LoopCount() - 1;
  loopTime = duration;
  Pose(loop, loopTime);
  state = State::Completing;
  Call(onComplete);
  if (state == State::Completing) Die();
}

void Record::Restart(bool includeDelay) {
  if (state == State::Dead) return;
  ++epoch;
  state = State::Playing;
  started = false;
  entered = false;
  delayElapsed = includeDelay ? 0.f : delay;
  loop = 0;
  loopTime = 0.f;
  if (TargetAlive()) ShowStart();
}

void Record::Rewind() {
  if (state == State::Dead) return;
  ++epoch;
  state = State::Playing;
  started = false;
  entered = false;
  delayElapsed = 0.f;
  loop = 0;
  loopTime = 0.f;
  ShowStart();
}

void Record::PlaceAt(float played) {
  played = std::max(played, 0.f);
  loop = 0;
  loopTime = 0.f;
  if (duration > 0.f) {
    const float loops = std::floor(played / duration);
    const float last = static_cast<float>(LoopCount() - 1);
    // An endless tween's loop count stays well inside an int.
    loop = static_cast<int>(LoopCount() < 0 ? std::min(loops, 1e9f) : std::min(loops, last));
    loopTime = std::min(played - duration * static_cast<float>(loop), duration);
  }
  entered = played > 0.f;
  delayElapsed = delay;
  Pose(loop, loopTime);
}

void Record::Goto(float played) {
  if (state == State::Dead || state == State::Completing || !TargetAlive()) return;
  ++epoch;
  if (state == State::Finished) state = State::Playing;
  if (!begun) Begin();
  PlaceAt(played);
}

void Record::SeekLocal(float local) {
  if (state == State::Dead) return;
  if (!TargetAlive()) return Die();
  if (local < delay || (local <= 0.f && !begun)) {
    Rewind();
    delayElapsed = std::max(local, 0.f);
    return;
  }
  if (!begun) Begin();
  ++epoch;
  state = State::Playing;
  PlaceAt(local - delay);
  if (loops >= 0 && local >= FullLength()) state = State::Finished;
}

void Record::KillInner([[maybe_unused]] const std::function<bool(const Record&)>& match,
                       [[maybe_unused]] bool complete) {}

}  // namespace engine::tween_detail
