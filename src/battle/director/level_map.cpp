// Choosing the level's wave script by battle type, reading it into round records, and placing the map.
#include "battle/director/level_manager.h"

#include "battle/director/battle_kind.h"
#include "battle/director/camera_mover.h"
#include "engine/core/error.h"
#include "engine/core/strings.h"
#include "engine/scene/instantiate.h"
#include "foundation/state/glabol_data.h"
#include "foundation/tables/Template/static_boss_line.h"
#include "foundation/tables/wave_scripts.h"

namespace game {

namespace {

/// On a corridor map the hero keeps within this distance of the middle.
constexpr float kCorridorHalfWidth = 2.7f;

template <class Rows>
void ReadScript(const Rows& script, std::vector<LogKeeper>& logKeepers, int& mapKind, int& mapId) {
  for (const auto& row : script) logKeepers.push_back(MapRow(row));
  // The map settings ride in the first two rows' `MapKind`: the layout in row 1, the map id in row 2.
  const auto* layout = script.Find(1);
  const auto* map = script.Find(2);
  if (!layout || !map) engine::Fail("{} lacks rows 1 and 2, which give the map", script.Name());
  mapKind = engine::ParseInt(layout->MapKind);
  mapId = engine::ParseInt(map->MapKind);
}

}  // namespace

void LevelManager::initGameMap() {
  switch (GlabolData::CurMapKind) {
    case kStoryKind: mappingNormal(); break;
    case kGoldKind: mappingSpecial(); break;
    case kBossRushKind: mappingBossRush(); break;
    default: break;
  }
  JoystickMover* mover = CameraMover();
  if (mapKind == kCorridorMap && mover) {
    mover->limitX = true;
    mover->xVal = kCorridorHalfWidth;
  }
  bgGO = &engine::Instantiate(fmt::format("Maps/{}", mapId));
}

void LevelManager::mappingNormal() {
  // A level without a script reads nothing and keeps the map settings as they are.
  if (const auto* script = StoryWaveScript(GlabolData::CurMapID)) ReadScript(*script, logKeepers, mapKind, mapId);
}

void LevelManager::mappingSpecial() {
  if (const auto* script = GoldWaveScript(GlabolData::CurMapID)) ReadScript(*script, logKeepers, mapKind, mapId);
}

void LevelManager::mappingBossRush() {
  for (const auto& row : Template::static_boss_line::Tables) {
    if (row.StoryId != GlabolData::CurMapID) continue;
    logKeeperBossRunshes.push_back(MapRound(row));
    mapId = row.MapId;
  }
  mapKind = kBossRush;
}

}  // namespace game
