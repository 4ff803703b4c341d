// A battle scene with the tables and content loaded, a fresh entity world and a hero manager, on the simulated
// clock: for the tests of the hero.
#pragma once

#include <gtest/gtest.h>

#include "battle/entities/battle_world.h"
#include "battle/heroes/hero_base.h"
#include "battle/heroes/hero_manager.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/ecs/world.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"
#include "foundation/state/museum_data.h"
#include "foundation/state/state_fixture.h"
#include "foundation/tables/tab_manager.h"

namespace game::testing {

class HeroTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    ASSERT_TRUE(engine::resources::Mount());
    TabManager::ThreadLoad({});
    engine::rng::Seed(7);
    battle_world::Reset();
    MuseumData::MuseumWeaponLv.clear();
    GlabolData::RefreshData();
    GlabolData::OverrideZ = 0.f;
    PlayerData::NoviceGuide["guide_control"] = 1;
    // The table's health and attack, unless a test gives the player's.
    PlayerData::HP = PlayerData::ATK = 0;
    heroes = &engine::Object::Create("HeroManager").Add<HeroManager>();
  }
  void TearDown() override {
    engine::game_time::SetScale(1.f);
    StateTest::TearDown();
    battle_world::Reset();
  }

  /// The hero of that id with these skills, made the way a battle makes it.
  HeroBase& MakeHero(int heroID, std::vector<int> skills = {}) {
    GlabolData::WeaponSkillList = std::move(skills);
    heroes->InsHero(heroID);
    return *heroes->HeroBaseProxy;
  }
  static engine::ecs::World& World() { return battle_world::Get(); }
  static void Seconds(float seconds) { Frames(static_cast<int>(seconds / engine::game_time::kFrameSeconds + 0.5f)); }

  HeroManager* heroes = nullptr;
};

}  // namespace game::testing
