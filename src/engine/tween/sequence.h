// Sequences: tweens, intervals and callbacks laid out on one timeline that plays as a single tween, with its own
// delay, loops, ease (linear unless set) and callbacks.
//
//     tween::NewSequence()
//         .Append(tween::Scale(transform(), 1.2f, 0.1f))
//         .Append(tween::Scale(transform(), 1.f, 0.1f))
//         .Join(tween::Fade(*glow, 0.f, 0.1f))
//         .AppendInterval(0.5f)
//         .AppendCallback(this, &Chest::Open);
//
// A tween goes in before it has begun, with its options already set: its place on the timeline comes from its delay,
// duration and loops at that moment. Speed-based and endless tweens cannot go in. Each item begins when the timeline
// reaches it, reading its start value then, so that it goes on from where the ones before it left off. Items follow
// the sequence's clock, not their own real time. A new loop of the sequence rewinds every item; the way back of a
// yoyo, a `Goto` and a `Kill(true)` show the items' values but run none of their callbacks.
#pragma once

#include "engine/tween/tween.h"

namespace engine {

class Sequence : public TweenOptions<Sequence> {
 public:
  using TweenOptions::TweenOptions;

  /// At the end of the timeline as it is.
  Sequence Append(const TweenHandle& tween) const;
  /// At the same time as the last item placed.
  Sequence Join(const TweenHandle& tween) const;
  /// At a time from the timeline's start; the timeline grows to hold it.
  Sequence Insert(float at, const TweenHandle& tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(Action action) const;
  Sequence InsertCallback(float at, Action action) const;
  template <class Owner, class Function>
  Sequence AppendCallback(Owner* owner, Function function) const {
    return AppendCallback(Action{owner, std::move(function)});
  }
  template <class Owner, class Function>
  Sequence InsertCallback(float at, Owner* owner, Function function) const {
    return InsertCallback(at, Action{owner, std::move(function)});
  }

 private:
  enum class Place { End, WithLast, At };
  Sequence Add(Place place, float at, const TweenHandle& tween) const;
};

namespace tween {

Sequence NewSequence();

}  // namespace tween
}  // namespace engine
