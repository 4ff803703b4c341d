/*
 * Keeps the time of one playing clip. Advance moves it on and returns how many ends it passed,
 * leaving the completion handlers to its caller.
 */
#include "engine/animation/track_entry.h"

#include "engine/animation/clip.h"
#include "engine/animation/rig.h"

namespace engine::animation {

TrackEntry::TrackEntry(const BoundClip& bound, int track, bool loop) : bound(bound), track(track), loop(loop) {}

const std::string& TrackEntry::Name() const { return bound->clip->name; }

float TrackEntry::Duration() const { return bound->clip->duration; }

TrackEntry& TrackEntry::OnComplete(Action handler) {
  completed.Add(std::move(handler));
  return *this;
}

int TrackEntry::Advance(double seconds) {
  if (seconds <= 0.) return 0;
  const double duration = Duration();
  if (!loop) {
    // A finished once-clip has already reported its end, so later steps change nothing.
    if (laps > 0) return 0;
    time += seconds;
    if (time < duration) return 0;
    time = duration;
    laps = 1;
    return 1;
  }
  // A clip with no length ends once a frame, not endlessly.
  if (duration <= 0.) {
    ++laps;
    return 1;
  }
  time += seconds;
  int ends = 0;
  // A long step can pass several ends: a 0.5 s clip at 0.4 s moved by 1.2 s counts three and goes
  // on at 0.1 s.
  for (; time >= duration; time -= duration) ++ends;
  laps += ends;
  return ends;
}

}  // namespace engine::animation
