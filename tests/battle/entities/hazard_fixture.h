// The battle scene with the sandbox's rows held back, a hero actor on the hero, and no gems but those a test makes:
// the ground for the tests of what hurts the hero and what the hero collects.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../director/battle_scene_director.h"
#include "battle/entities/battle_world.h"
#include "battle/entities/components/pickup_components.h"
#include "battle/entities/spawner.h"
#include "battle/heroes/hero_base.h"
#include "battle/heroes/hero_manager.h"
#include "drive/driver.h"
#include "engine/core/error.h"
#include "engine/ecs/transform.h"
#include "engine/ecs/world.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_tree.h"
#include "foundation/state/glabol_data.h"

namespace game {

struct HeroTestAccess {
  static int& Exp(HeroBase& hero) { return hero.curExp; }
  static int& NextLvExp(HeroBase& hero) { return hero.nextLvExp; }
  static int& Hp(HeroBase& hero) { return hero.curHp; }
};

class HazardFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::TakeErrors();
    std::string error;
    driver = drive::Driver::Open({}, error);
    ASSERT_TRUE(driver) << error;
    // A world of its own: the last test's entities would go on hurting and paying.
    battle_world::Reset();
    LoadBattleScene();
    QuietDirector();
    QuietInterface();
    driver->Frames(2);
    spawner = Spawner::Instance.Get();
    manager = HeroManager::Instance.Get();
    ASSERT_NE(spawner, nullptr);
    ASSERT_NE(manager, nullptr);
    hero = manager->HeroBaseProxy.Get();
    ASSERT_NE(hero, nullptr);
    PlaceHero({0.f, 0.f});
    // The battle's starting gems would fly in and pay their experience.
    world().Each<ExpTag>([&](engine::ecs::Entity gem, ExpTag&) { world().Destroy(gem); });
  }
  void TearDown() override {
    driver.reset();
    battle_world::Reset();
    engine::game_time::SetScale(1.f);
    GlabolData::MagnetLv = 0;
    GlabolData::CurMapKind = 1;
    EXPECT_EQ(engine::ErrorCount(), 0);
  }

  static engine::ecs::World& world() { return battle_world::Get(); }
  /// The hero's object and its entity both.
  void PlaceHero(engine::Vec2 at) { manager->SyncPos2(engine::Vec3{at.x, at.y, -1.f}); }
  void Frames(int count) { driver->Frames(count); }
  void Seconds(float seconds) { driver->Seconds(seconds); }
  /// Health taken from a full hero, once the damage lock has let go of the last hit.
  int Taken() const { return hero->MaxHp() - hero->CurHp(); }
  /// Full health again, with the lock let go.
  void Heal() {
    Seconds(0.25f);
    hero->HpAdd(hero->MaxHp());
  }
  engine::Vec3 At(engine::ecs::Entity entity) { return world().Get<engine::ecs::Translation>(entity).value; }
  /// The last entity that matches, which is the newest one made.
  template <class Component>
  engine::ecs::Entity Newest() {
    engine::ecs::Entity newest;
    world().Each<Component>([&](engine::ecs::Entity entity, Component&) { newest = entity; });
    return newest;
  }

  std::unique_ptr<drive::Driver> driver;
  Spawner* spawner = nullptr;
  HeroManager* manager = nullptr;
  HeroBase* hero = nullptr;
};

}  // namespace game
