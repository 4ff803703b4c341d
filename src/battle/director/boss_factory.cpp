/*
 * Turns a boss's table row into a spawned collision entity, with health and damage scaled as
 * floats and cut to whole numbers at the end. The spawner must exist before either entity method
 * is called, while a missing level manager just counts as index 0.
 */
#include "battle/director/boss_factory.h"

#include <fmt/core.h>

#include "battle/director/level_manager.h"
#include "battle/entities/spawner.h"
#include "engine/core/strings.h"
#include "foundation/state/glabol_data.h"
#include "foundation/tables/Template/static_boss_attribute.h"

namespace game {

std::string BossFactory::InsBoss(int id) { return fmt::format("Boss/Boss{}", id); }

std::string BossFactory::InsBoss(std::string_view name) { return fmt::format("Boss/{}", name); }

engine::ecs::Entity BossFactory::InsEntityBoss(int id, engine::Vec3 pos, float monsterStrength) {
  const auto& row = Template::static_boss_attribute::Tables[id];
  const int c = LevelManager::Instance ? LevelManager::Instance->curIndex : 0;
  const float difficulty = GlabolData::GlobalDifficulty;
  // With Hp 1000, HpAdd 200, index 3, strength 1.5 and difficulty 1, this is 1600 * 1.5 = 2400.
  // Damage takes the same path but is halved.
  const int hp = static_cast<int>(static_cast<float>(row.Hp + c * row.HpAdd) * monsterStrength * difficulty);
  const int dmg = static_cast<int>(monsterStrength * 0.5f * static_cast<float>(row.Dph + c * row.DphAdd) * difficulty);
  return Spawner::Instance->SpawnBoss(pos, hp, dmg, engine::ParseFloat(row.Ms1), hp, id);
}

// The level index plays no part here, so a rush boss grows only through monsterStrength and the
// difficulty.
engine::ecs::Entity BossFactory::InsEntityBossForRush(int id, engine::Vec3 pos, float monsterStrength) {
  const auto& row = Template::static_boss_attribute::Tables[id];
  const float difficulty = GlabolData::GlobalDifficulty;
  const int hp = static_cast<int>(difficulty * (static_cast<float>(row.Hp) * monsterStrength));
  const int dmg = static_cast<int>(monsterStrength * 0.5f * static_cast<float>(row.Dph) * difficulty);
  return Spawner::Instance->SpawnBoss(pos, hp, dmg, engine::ParseFloat(row.Ms1), hp, id);
}

}  // namespace game
