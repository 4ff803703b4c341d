// The timing patterns the hero kinds share: a timer put off again on every call, and a burst of shots a gap apart.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/behaviour.h"

namespace game {

/// Cancels the timers of that name and sets one `delay` seconds from now: it fires once calls stop for that long.
template <class Self>
void Rearm(Self& self, const std::string& name, float delay, void (Self::*method)()) {
  self.Cancel(name);
  self.CallAfter(name, delay, method);
}

/// `shot(0)` now, then `shot(i)` every `gap` seconds until `count` shots, on timers of that name.
void Burst(engine::Behaviour& owner, const std::string& name, int count, float gap, std::function<void(int)> shot);

}  // namespace game
