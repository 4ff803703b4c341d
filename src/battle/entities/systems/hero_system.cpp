/*
 * Hands the hero entity's position to the manager each update, unless `MoveSwitch` is off or no
 * manager exists.
 */
#include "battle/entities/systems/hero_system.h"

#include "battle/heroes/hero_manager.h"

namespace game {

void HeroSystem::OnUpdate(float) {
  HeroManager* manager = HeroManager::Instance.Get();
  if (!manager || !manager->MoveSwitch) return;
  heroes.Each([manager](engine::ecs::Translation& place) { manager->SyncPos(place.value); });
}

}  // namespace game
