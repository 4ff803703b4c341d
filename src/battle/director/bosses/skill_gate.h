// The turn-taking of two skills that two repeating timers offer, for the bosses fixed at the top of the arena: a
// skill starts only when neither runs, the first at most three times in a row and the second at most twice before
// the other has had its turn.
#pragma once

namespace game {

struct SkillGate {
  /// A skill of that kind runs; its owner clears the flag when it is over.
  bool isUseSkill1 = false;
  bool isUseSkill2 = false;
  /// Uses of one skill since the other last ran.
  int Use1Count = 0;
  int Use2Count = 0;

  /// Whether the first skill may start now; if so it is counted as running.
  bool OpenFirst() {
    if (isUseSkill1 || isUseSkill2 || Use1Count > 2) return false;
    isUseSkill1 = true;
    ++Use1Count;
    Use2Count = 0;
    return true;
  }
  /// Whether the second skill may start now; if so it is counted as running.
  bool OpenSecond() {
    if (isUseSkill1 || isUseSkill2 || Use2Count > 1) return false;
    isUseSkill2 = true;
    Use1Count = 0;
    ++Use2Count;
    return true;
  }
};

}  // namespace game
