/*
 * Turns a monster's table row into finished spawn values and hands them to the spawner. Make does
 * the lookup, parsing and growth, ForBatch chooses its options from the current battle, and Spawn
 * only reads the result, so one record can serve a whole batch.
 */
#include "battle/director/monster_stats.h"

#include <vector>

#include "battle/director/battle_kind.h"
#include "battle/entities/spawner.h"
#include "engine/core/strings.h"
#include "foundation/state/glabol_data.h"
#include "foundation/tables/Template/static_monster_attribute.h"
#include "foundation/utility/vosk_algo.h"

namespace game {

namespace {
/// From this story level on, batch monsters grow by the later health column.
constexpr int kLateHealthLevel = 7;

/// The first two numbers of a "column|row" text.
engine::Vec2 FirstCell(const std::string& key) {
  const std::vector<int> numbers = VoskAlgo::GetNumListFromString(key);
  // Numbers past the second are ignored; a shorter list must stop here, before the indexing below
  // reads past its end.
  if (numbers.size() < 2) engine::Fail("the sheet cell \"{}\" needs a column and a row", key);
  return {static_cast<float>(numbers[0]), static_cast<float>(numbers[1])};
}
}  // namespace

MonsterStats MonsterStats::Make(int monsterID, int growth, bool lateHealth, bool storyCells) {
  const auto& row = Template::static_monster_attribute::Tables[monsterID];
  // Growth is linear, and growth 0 gives the base values: Hp 100 with HpAdd1 20 and growth 3 makes
  // 160.
  return {.id = row.CharacterId,
          .walkBegin = FirstCell(storyCells ? row.MoveKey : row.GoldmoveKey),
          .walkLength = row.MoveLen,
          .deadBegin = FirstCell(storyCells ? row.DeadKey : row.GolddeadKey),
          .deadLength = row.DeadLen,
          .hp = row.Hp + growth * (lateHealth ? row.HpAdd2 : row.HpAdd1),
          .dmg = row.Dph + growth * row.DphAdd,
          .spd = engine::ParseFloat(row.Ms1),
          .scale = engine::ParseFloat(row.Scale),
          .drop = row.Drop,
          .monsterType = row.Type,
          .bulletId = row.PjId};
}

MonsterStats MonsterStats::ForBatch(int monsterID, int monsterLevel) {
  const bool story = GlabolData::CurMapKind == kStoryKind;
  // Both conditions must hold: story level 7 takes HpAdd2, while a gold battle with map id 9 stays
  // on HpAdd1.
  return Make(monsterID, monsterLevel, story && GlabolData::CurMapID >= kLateHealthLevel, story);
}

void MonsterStats::Spawn(engine::Vec3 pos, float monsterStrength, int specialType) const {
  // The strength travels as its own argument; hp and dmg are not multiplied by it here.
  Spawner::Instance->SpawnEnemy(id, walkBegin, walkLength, deadBegin, deadLength, hp, dmg, pos, spd, scale,
                                monsterStrength, drop, specialType, monsterType, bulletId);
}

}  // namespace game
