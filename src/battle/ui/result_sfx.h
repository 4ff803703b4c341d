// The sound-table ids of the revive dialog and the result screens.
#pragma once

namespace game::ResultSfx {

inline constexpr int kDefeat = 16;
inline constexpr int kVictory = 17;
/// The reward page opens, and the lose screen's OK appears.
inline constexpr int kRewardPage = 38;
/// One reward icon pops out.
inline constexpr int kIconReveal = 45;
/// The kill count and the gold start counting up.
inline constexpr int kCountUp = 46;
inline constexpr int kTakeReward = 32;

}  // namespace game::ResultSfx
