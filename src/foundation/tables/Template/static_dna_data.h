// Talent nodes.
#pragma once

#include <string>

#include "foundation/tables/base_table.h"

namespace game::Template {

struct static_dna_data {
  int OrderId = 0;
  int EvolveId = 0;
  int PlayerLevel = 0;
  /// 1 for a core talent, 0 for a general one.
  int Core = 0;
  int Gold = 0;
  int Dna = 0;
  int AttackAdd = 0;
  int HpAdd = 0;
  int BlockAdd = 0;
  int HealAdd = 0;
  /// A key of `static_gearskill_data`.
  int CoreBuff = 0;
  std::string Name;
  std::string Desc;
  std::string DnaIcon;
  FIELDS(OrderId, EvolveId, PlayerLevel, Core, Gold, Dna, AttackAdd, HpAdd, BlockAdd, HealAdd, CoreBuff, Name, Desc,
         DnaIcon)

  /// General talents have keys 1 to 200 and core talents 241 to 261; the lookups read exactly those.
  static constexpr bool kKeysMaySkip = true;
  static baseTable<static_dna_data> Tables;
};

}  // namespace game::Template
