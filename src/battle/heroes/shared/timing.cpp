/*
 * Fires the first shot inside the call and leaves the rest to timers.
 */
#include "battle/heroes/shared/timing.h"

namespace game {

void Burst(engine::Behaviour& owner, const std::string& name, int count, float gap, std::function<void(int)> shot) {
  if (count <= 0) return;
  shot(0);
  for (int i = 1; i < count; ++i) {
    // Delays count from the call, not from the previous shot: a gap of 0.1 gives 0.1, 0.2, 0.3.
    owner.CallAfter(name, gap * static_cast<float>(i), [shot, i] { shot(i); });
  }
}

}  // namespace game
