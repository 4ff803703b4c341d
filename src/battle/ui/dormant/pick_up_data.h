// A summary of what a finished battle paid, read from the server's result answer: gold for any kills, account
// experience for a win, and the backpack items once a boss fell. Nothing in the game reads it today.
#pragma once

#include <vector>

#include "net/records/backpack.h"

namespace game {

class PickUpData {
 public:
  static inline int gold = 0;
  static inline int exp = 0;
  static inline std::vector<account::Backpack> backpacks;
  /// 1 when the third boss fell, else 0.
  static inline int result = 0;

  /// Fills the summary from the director's boss count, the kill count and the last result answer.
  static void GetReward();
};

}  // namespace game
