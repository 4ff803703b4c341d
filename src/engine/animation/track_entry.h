// One clip playing on one track of a skeleton: what `Skeleton::SetAnimation` returns, and what completion
// handlers belong to.
#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/core/ref.h"

namespace engine::animation {

struct BoundClip;
class Clip;

class TrackEntry : public Tracked {
 public:
  TrackEntry(const BoundClip& bound, int track, bool loop);

  /// The clip's name, exactly as content spells it.
  const std::string& Name() const;
  int Track() const { return track; }
  bool Loop() const { return loop; }
  /// Seconds into the clip: into this lap for a looping one; a once-clip stops at its end.
  float Time() const { return static_cast<float>(time); }
  float Duration() const;
  /// A once-clip has reached its end and holds its last pose; a looping one has finished a lap.
  bool IsComplete() const { return laps > 0; }

  /// Adds a handler for the end of a once-clip, or of each lap of a looping one. Handlers belong to this entry
  /// alone: the next one set on the track starts without them, and this one never fires once replaced.
  TrackEntry& OnComplete(Action handler);

 private:
  friend class Skeleton;

  /// Moves on; the number of ends that it passed, each owed a completion.
  int Advance(double seconds);
  void Complete() const { completed(); }

  Ref<const BoundClip> bound;
  int track;
  bool loop;
  double time = 0.;
  int laps = 0;
  bool clearAtEnd = false;
  Signal<> completed;
};

}  // namespace engine::animation
