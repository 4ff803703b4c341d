// What the hero tells the battle screens: the experience and skill bars, and the revive and lose windows. The battle
// screens fill these when they are made; each is dropped with its owner, and the hero does without them.
#pragma once

#include "engine/core/callback.h"

namespace game {

struct HeroScreen {
  /// (experience, experience of the level, level, experience the last level needed, levelled up): the bar and the
  /// level text; a level-up pauses the battle, calls the hero's `LvUp` and opens the cards.
  static inline engine::Callback<int, int, int, int, bool> AddExp;
  /// The skill bar: energy over the hero's cost.
  static inline engine::Callback<float> RefreshMana;
  /// Runs the skill bar down over the skill's time, then calls the action.
  static inline engine::Callback<engine::Action> ManaDownToZero;
  /// The hero is down: the revive dialog while a revive is left, else the lost battle.
  static inline engine::Action HeroDown;
};

}  // namespace game
