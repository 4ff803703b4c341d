// The columns that the monster, elite and boss tables share, from `DphAdd` to `Scale`, in file order. Each row
// type lists its own first columns as `VisitHead`.
#pragma once

#include <string>

#include "foundation/tables/table_columns.h"

namespace game::Template {

template <class Row>
struct EnemyColumns {
  int DphAdd = 0;
  std::string Crit;
  std::string CritDamage;
  std::string React;
  /// The speed, as decimal text; for monsters 20 is one unit a second.
  std::string Ms1;
  std::string Ms2;
  std::string Hps;
  /// The bullet a monster fires, from 1; 0 for none.
  int PjId = 0;
  int PjATK = 0;
  int PjATKadd = 0;
  std::string PjSpeed;
  std::string ON;
  int PjReact = 0;
  std::string Skill;
  /// The first frame of the walk on the sheet, as "column|row".
  std::string MoveKey;
  std::string GoldmoveKey;
  int MoveLen = 0;
  /// The first frame of the death, as "column|row".
  std::string DeadKey;
  std::string GolddeadKey;
  int DeadLen = 0;
  int EffectType = 0;
  int OnhitSfx = 0;
  int MuzzleSfx = 0;
  int CharacterDieSfx = 0;
  int CharacterSpawnSfx = 0;
  int CharacterMaxlv = 0;
  /// The chances of gem kinds 0 to 3, parted by '|'.
  std::string Drop;
  std::string Scale;
  TABLE_COLUMNS(VisitStats, DphAdd, Crit, CritDamage, React, Ms1, Ms2, Hps, PjId, PjATK, PjATKadd, PjSpeed, ON, PjReact,
                Skill, MoveKey, GoldmoveKey, MoveLen, DeadKey, GolddeadKey, DeadLen, EffectType, OnhitSfx, MuzzleSfx,
                CharacterDieSfx, CharacterSpawnSfx, CharacterMaxlv, Drop, Scale)
  template <class Visitor>
  void VisitFields(Visitor&& visitor) {
    static_cast<Row*>(this)->VisitHead(visitor);
    VisitStats(visitor);
  }
};

}  // namespace game::Template
