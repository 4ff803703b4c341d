// How many entities a worker job of the battle world takes.
#pragma once

namespace game {

/// The battle's per-entity steps cost some tens of nanoseconds: waking the workers costs more than it saves until a
/// set runs to thousands, so a whole crowd of 1,500 steps inline and only larger sets are split, into pieces this big.
inline constexpr int kBattleJobGrain = 4096;

}  // namespace game
