/*
 * Takes the items the hero touches, then releases a pending magnet pull. The pull spans several
 * frames: taking a magnet starts its flight, the callback raises `canPickUp`, and a later pass
 * here widens every gem's attraction distance and lowers the flag. `ExpSystem` does the actual
 * moving.
 */
#include "battle/entities/systems/item_system.h"

#include "battle/heroes/hero_manager.h"
#include "battle/ui/ui_manager.h"
#include "engine/scene/object.h"
#include "foundation/services/sound/sfx.h"
#include "foundation/services/sound/sound_manager.h"

namespace game {

void ItemSystem::OnUpdate(float) {
  engine::ecs::CommandBuffer& commands = world().Commands();
  const engine::Vec2 hero = engine::XY(HeroManager::POS());
  items.Each([&](engine::ecs::Entity entity, EntityGameObjectComponent& shown, engine::ecs::Translation& place,
                 ItemTag& item) {
    if (engine::Distance(engine::XY(place.value), hero) > kPickUpDistance) return;
    Take(item, shown.gameobject.Get());
    commands.Destroy(entity);
  });

  HeroManager* manager = HeroManager::Instance.Get();
  if (!manager || !manager->canPickUp) return;
  // Gems still bursting are pulled as well, because `ExpSystem` tests this distance before it
  // moves a burst. Gems that appear later keep their own.
  gems.Each([](ExpTag& gem) { gem.checkDist = kMagnetCheckDist; });
  manager->canPickUp = false;
}

void ItemSystem::Take(const ItemTag& item, engine::Object* shown) {
  HeroManager* manager = HeroManager::Instance.Get();
  switch (item.Kind) {
    case ItemTag::kTreasure:
      if (UIManager* screen = UIManager::Instance.Get()) screen->OpenTreasure(item.Value);
      break;
    case ItemTag::kMeat:
      if (manager && shown) manager->MeatAdd(*shown);
      break;
    case ItemTag::kMagnet:
      if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySE(Sfx::kMagnetPickup);
      // The manager is passed along as the callback's owner, since the lambda holds it as a bare
      // pointer.
      if (manager && shown) manager->PickupMagnet(*shown, {manager, [manager] { manager->canPickUp = true; }});
      break;
    default: break;
  }
}

}  // namespace game
