// The wave scripts by level: the story levels' tables 1 to 40 and the gold levels' 1 to 3, which the director picks
// by the battle's level number.
#pragma once

#include "foundation/tables/Template/level_director_row.h"
#include "foundation/tables/base_table.h"

namespace game {

inline constexpr int kStoryLevels = 40;
inline constexpr int kGoldLevels = 3;

/// Null for a level without a table.
const baseTable<Template::LevelDirectorRow>* StoryWaveScript(int level);
const baseTable<Template::GoldDirectorRow>* GoldWaveScript(int level);

}  // namespace game
