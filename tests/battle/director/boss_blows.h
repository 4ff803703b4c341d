// Blows dealt to the bosses on the field the way the boss hit pass deals them: skipped while a boss cannot be hurt,
// taken by a raised shield, reported to the interface, and at no health left the boss's death and its entity's end.
#pragma once

#include <algorithm>
#include <vector>

#include "battle/entities/battle_world.h"
#include "battle/entities/components/boss_components.h"
#include "battle/entities/components/managed_components.h"
#include "battle/entities/systems/combat_links.h"
#include "engine/ecs/world.h"
#include "engine/scene/object.h"

namespace game {

/// One blow on every boss the field holds; a `share` of 1 or more kills. The number of bosses it reached.
inline int BlowBosses(float share) {
  engine::ecs::World& world = battle_world::Get();
  std::vector<engine::ecs::Entity> bosses;
  world.Each<BossComponent, BossTag>(
      [&](engine::ecs::Entity boss, BossComponent&, BossTag&) { bosses.push_back(boss); });
  CombatLinks& links = CombatLinks::Active();
  int reached = 0;
  for (const engine::ecs::Entity entity : bosses) {
    BossComponent& boss = world.Get<BossComponent>(entity);
    engine::Object* object = world.Get<BossTag>(entity).bossTrans.Get();
    if (boss.isInvincible) continue;
    ++reached;
    if (boss.isShielding) {
      links.HitShield(object);
      continue;
    }
    const int dealt = share >= 1.f ? boss.Hp : std::max(1, static_cast<int>(static_cast<float>(boss.maxHp) * share));
    boss.Hp = std::max(0, boss.Hp - dealt);
    const int now = boss.Hp;
    const int bossID = boss.bossID;
    links.BossHpChange(now, boss.maxHp, bossID, object);
    if (now != 0) continue;
    links.BossDead(bossID, object);
    world.Destroy(entity);
  }
  return reached;
}

}  // namespace game
