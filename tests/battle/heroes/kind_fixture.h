// A hero of a kind in a battle world with no cooldown of its own, and the enemies and weapon records its tests
// place and read.
#pragma once

#include <set>
#include <vector>

#include "battle/entities/components/tags.h"
#include "battle/entities/components/weapon_components.h"
#include "battle/heroes/hero_fixture.h"
#include "engine/ecs/transform.h"

namespace game::testing {

class KindTest : public HeroTest {
 protected:
  /// The hero of that kind, firing only when a test asks.
  template <class Kind>
  Kind& Make(int id, std::vector<int> skills = {}) {
    Kind& hero = static_cast<Kind&>(MakeHero(id, std::move(skills)));
    heroes->FireSwitch = false;
    Frames(1);
    return hero;
  }
  static engine::ecs::Entity Enemy(engine::Vec2 at) {
    const engine::ecs::Entity enemy = World().Create();
    World().Add(enemy, EnemyTag{});
    World().Add(enemy, engine::ecs::Translation{engine::WithZ(at, 0.f)});
    return enemy;
  }
  /// The weapon records of that weapon number in the world now.
  static std::vector<WeaponComponent> Weapons(int weaponId) {
    std::vector<WeaponComponent> found;
    World().Each<WeaponComponent>([&](WeaponComponent& weapon) {
      if (weapon.weaponId == weaponId) found.push_back(weapon);
    });
    return found;
  }
  /// Every entity of that weapon number seen over that many frames, even the ones gone again: how many a weapon
  /// put out, whatever their lifetimes.
  static std::set<engine::ecs::Entity> SeenOver(int weaponId, int frames) {
    std::set<engine::ecs::Entity> seen;
    for (int frame = 0; frame < frames; ++frame) {
      Frames(1);
      World().Each<WeaponComponent>([&](engine::ecs::Entity entity, WeaponComponent& weapon) {
        if (weapon.weaponId == weaponId) seen.insert(entity);
      });
    }
    return seen;
  }
  /// Where an entity of that weapon number stands now.
  static engine::Vec2 PlaceOf(int weaponId) {
    engine::Vec2 place{999.f, 999.f};
    World().Each<WeaponComponent>([&](engine::ecs::Entity entity, WeaponComponent& weapon) {
      if (weapon.weaponId == weaponId) place = engine::XY(World().Get<engine::ecs::Translation>(entity).value);
    });
    return place;
  }
};

}  // namespace game::testing
