// The columns of the wave scripts: the story levels' `static_level_director1` to `static_level_director40`, and
// the gold levels' `static_3mins_director1` to `static_3mins_director3`, which add `PaperNum` after `EventWave`.
#pragma once

#include <string>

#include "foundation/tables/table_columns.h"

namespace game::Template {

/// One step of a story level's wave script.
struct LevelDirectorRow {
  int OrderId = 0;
  /// Not read.
  std::string Time;
  /// The length of the row in seconds of the battle clock, as decimal text.
  std::string TimeGive;
  int MonsterTotal = 0;
  /// The spawn budget of the row.
  int MonsterGive = 0;
  int DirectorTake = 0;
  /// Keys of `static_path_data`; any character that is no digit separates them.
  std::string PathId;
  /// Keys of `static_monster_attribute`, separated like `PathId`.
  std::string MonsterId;
  /// The monster id of the specials; 0 for none.
  int SpecialMonster = 0;
  int SpecialType = 0;
  int SpecialNum = 0;
  /// A key of `static_elite_attribute`; 0 for none.
  int EliteId = 0;
  int EliteNum = 0;
  /// 0 an ordinary row, -1 a big wave, else the key of the boss in `static_boss_attribute`.
  int EventWave = 0;
  /// Prizes of the treasure chest placed at the row start; 0 for none.
  int RogueSpin = 0;
  /// Row 1 holds the map layout (1 open, 2 corridor), row 2 the map id ("Maps/" + id).
  std::string MapKind;
  std::string Property1;
  /// The strength factor of the row, as decimal text.
  std::string MonsterStrength;
  /// The trap kind: 0 none, 1 one trap, 2 five small traps over time, 3 two small traps beside the hero.
  int Property3 = 0;
  int Property4 = 0;
  TABLE_COLUMNS(VisitSteps, OrderId, Time, TimeGive, MonsterTotal, MonsterGive, DirectorTake, PathId, MonsterId,
                SpecialMonster, SpecialType, SpecialNum, EliteId, EliteNum, EventWave)
  TABLE_COLUMNS(VisitSetting, RogueSpin, MapKind, Property1, MonsterStrength, Property3, Property4)
  template <class Visitor>
  void VisitFields(Visitor&& visitor) {
    VisitSteps(visitor);
    VisitSetting(visitor);
  }
};

/// One step of a gold level's wave script, which the director reads as a story step.
struct GoldDirectorRow : LevelDirectorRow {
  /// Not read.
  int PaperNum = 0;
  TABLE_COLUMNS(VisitPaper, PaperNum)
  template <class Visitor>
  void VisitFields(Visitor&& visitor) {
    VisitSteps(visitor);
    VisitPaper(visitor);
    VisitSetting(visitor);
  }
};

}  // namespace game::Template
