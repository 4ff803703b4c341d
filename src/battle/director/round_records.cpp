/*
 * Converts rows of the static tables into the director's round and path records, parsing the
 * columns kept as text and copying the rest unchanged.
 */
#include "battle/director/round_records.h"

#include "engine/core/strings.h"
#include "foundation/utility/vosk_algo.h"

namespace game {

LogKeeper MapRow(const Template::LevelDirectorRow& row) {
  // PathId and MonsterId can each hold several numbers and stay whole lists, because BeginPlay
  // draws one path per row and playThisTurn one monster per batch.
  return {.KeepTime = engine::ParseInt(row.TimeGive),
          .Budget = row.MonsterGive,
          .screenPlay = VoskAlgo::GetNumListFromString(row.PathId),
          .EnemyIDs = VoskAlgo::GetNumListFromString(row.MonsterId),
          .eventWave = row.EventWave,
          .rogueSpin = row.RogueSpin,
          .specialType = row.SpecialType,
          .speicalMonsterId = row.SpecialMonster,
          .specialNum = row.SpecialNum,
          .eliteId = row.EliteId,
          .eliteNum = row.EliteNum,
          .trapID = row.Property3,
          .monsterStrength = engine::ParseFloat(row.MonsterStrength)};
}

LogKeeperBossRunsh MapRound(const Template::static_boss_line& row) {
  return {.StoryID = row.StoryId,
          .Boss1ID = row.BossID1,
          .Boss2ID = row.BossID2,
          .AppearTime = row.AppearTime,
          .MonsterID = row.MonsterId,
          .MonsterNum = row.MonsterNum,
          .EliteID = row.EliteId,
          .EliteNum = row.EliterNum,
          .monsterStrength = engine::ParseFloat(row.MonsterStrength)};
}

PathBase MapPath(const Template::static_path_data& row) {
  // OrderId becomes the id that ins compares with 20 and 21 to choose a formation; other values
  // spawn at GetNormalPoint.
  return {.ThemeID = row.OrderId, .perSecond = engine::ParseFloat(row.AoutputTime), .monsterNum = row.MonsterNum};
}

}  // namespace game
