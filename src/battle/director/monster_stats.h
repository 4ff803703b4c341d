// A monster kind as the director spawns it: its table row's frames and speed, with health and damage grown by a
// level. Batches, specials, rush minions and summoned monsters differ only in which level grows them, which health
// column grows it and which sheet cells they walk with.
#pragma once

#include <string>

#include "engine/core/math.h"

namespace game {

struct MonsterStats {
  std::string id;
  engine::Vec2 walkBegin{};
  int walkLength = 0;
  engine::Vec2 deadBegin{};
  int deadLength = 0;
  int hp = 0;
  int dmg = 0;
  float spd = 0.f;
  float scale = 0.f;
  std::string drop;
  int monsterType = 0;
  int bulletId = 0;

  /// `growth` levels of the table's growth; `lateHealth` takes the later chapters' health column; `storyCells` the
  /// story battle's sheet cells instead of the gold battle's. Throws for a monster the table lacks.
  static MonsterStats Make(int monsterID, int growth, bool lateHealth, bool storyCells);
  /// A batch monster of the director's current battle.
  static MonsterStats ForBatch(int monsterID, int monsterLevel);

  /// Puts one into the entity world.
  void Spawn(engine::Vec3 pos, float monsterStrength, int specialType) const;
};

}  // namespace game
