// Makes bosses: the template a boss's scene object is copied from, and its collision entity with the table's health
// and damage scaled by the round and the difficulty.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/ecs/entity.h"

namespace game {

class BossFactory {
 public:
  /// The template of boss kind `id`, "Boss/Boss" + id; the caller copies it.
  static std::string InsBoss(int id);
  /// A later form of the splitting boss, "Boss/" + name.
  static std::string InsBoss(std::string_view name);
  /// The collision entity of a story or gold boss; health and damage grow with the director's row.
  static engine::ecs::Entity InsEntityBoss(int id, engine::Vec3 pos, float monsterStrength);
  static engine::ecs::Entity InsEntityBossForRush(int id, engine::Vec3 pos, float monsterStrength);
};

}  // namespace game
