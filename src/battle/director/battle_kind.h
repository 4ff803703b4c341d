// The kinds of battle, as `GlabolData::CurMapKind` holds them: the story chapters, the gold level and the boss rush.
#pragma once

namespace game {

inline constexpr int kStoryKind = 1;
inline constexpr int kGoldKind = 2;
inline constexpr int kBossRushKind = 3;

}  // namespace game
