#include "battle/director/enemies/elite_base.h"

#include "battle/entities/components/enemy_components.h"
#include "battle/entities/spawner.h"
#include "engine/ecs/world.h"
#include "engine/scene/behaviour_type.h"

namespace game {

REGISTER_BEHAVIOUR(EliteBase);

void EliteBase::Init(float speed, engine::ecs::Entity body) {
  spd = speed;
  entity = body;
}

void EliteBase::controlBossInviable(bool flag) {
  if (dead || !Spawner::Instance) return;
  if (EnemyComponent* enemy = Spawner::Instance->EntityManagerProxy().TryGet<EnemyComponent>(entity)) {
    enemy->isInvi = flag;
  }
}

}  // namespace game
