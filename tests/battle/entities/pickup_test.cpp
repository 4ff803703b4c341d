// What the hero collects: the split of experience into gems, attraction and taking at their bounds, payment and
// its skill bonus, the magnet's pull, boss-rush gems, pickups kept inside a corridor, meat, chests, the hit effect
// and the hero's object riding on its entity.
#include "battle/director/level_manager.h"
#include "battle/entities/components/enemy_components.h"
#include "battle/entities/components/managed_components.h"
#include "battle/entities/components/sprite_sheet_data.h"
#include "battle/entities/systems/exp_system.h"
#include "battle/entities/target_icon_controller.h"
#include "battle/heroes/joystick_mover.h"
#include "battle/ui/ui_manager.h"
#include "engine/core/random.h"
#include "engine/render/drawable.h"
#include "hazard_fixture.h"

namespace game {
namespace {

using engine::Vec3;
using engine::ecs::Entity;

using PickupTest = HazardFixture;

// Copies the spawner's prefab entity and moves only the copy, so the gem keeps the prefab's other
// values. A test that needs another state replaces the ExpTag on the returned entity.
Entity RestingGem(engine::ecs::World& world, Entity kind, Vec3 at) {
  const Entity gem = world.Instantiate(kind);
  world.Set(gem, engine::ecs::Translation{at});
  return gem;
}

TEST_F(PickupTest, ASumSplitsIntoTheGemsThatFitAndDropsTheRest) {
  // least is the smallest payout allowed for total. The smallest gem is worth 8, so at most 7 may
  // be left over: 40 must pay at least 33 and 30 at least 23, while 8 fits exactly and 7 may pay
  // nothing.
  struct Case {
    int total;
    int least;
  };
  for (const Case& each : {Case{7, 0}, Case{8, 8}, Case{40, 33}, Case{30, 23}}) {
    // The split draws at random; fixed seeds make a failing draw repeatable.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
      SCOPED_TRACE(::testing::Message() << each.total << " seed " << seed);
      engine::rng::Seed(seed);
      // Gems left from an earlier round would spoil the count below, which must match this split
      // alone.
      world().Each<ExpTag>([&](Entity gem, ExpTag&) { world().Destroy(gem); });
      spawner->InsExpStone({3.f, 1.f, 0.f}, each.total);
      int paid = 0;
      int gems = 0;
      for (int kind = 0; kind < 4; ++kind) {
        // expNums must hold the counts of the latest call only: counts carried over from an
        // earlier seed would push paid above the total.
        paid += spawner->expNums[kind] * spawner->expGroup[kind];
        gems += spawner->expNums[kind];
      }
      EXPECT_GE(paid, each.least);
      EXPECT_LE(paid, each.total);
      // 30 leaves no room for the biggest gem: a draw of it gives the smallest instead.
      if (each.total < 40) {
        EXPECT_EQ(spawner->expNums[3], 0);
      }
      EXPECT_EQ(world().Count<ExpTag>(), gems);
      world().Each<ExpTag, engine::ecs::Translation>([&](ExpTag& gem, engine::ecs::Translation& place) {
        EXPECT_TRUE(gem.AppearAni);
        EXPECT_EQ(gem.checkDist, -999.f);
        EXPECT_EQ(place.value, (Vec3{3.f, 1.f, 0.f}));
        // The burst ends one to two units from the drop point, measured in the plane; the extra
        // 0.001 on both sides absorbs float rounding.
        const float reach = engine::Distance(engine::XY(gem.AppearPos), engine::Vec2{3.f, 1.f});
        EXPECT_GE(reach, 0.999f);
        EXPECT_LE(reach, 2.001f);
        EXPECT_EQ(gem.AppearPos.z, 5.f);
      });
    }
  }
}

TEST_F(PickupTest, GemsAreAttractedAtTheirBoundAndTakenOnlyInsideTheirReach) {
  GlabolData::MagnetLv = 1;
  // The resting distance plus 0.4 for one magnet level. One gem lies exactly on this bound and
  // must be attracted, the other 0.01 past it on the opposite side and must not.
  const float bound = ExpSystem::kRestingCheckDist + 1.f * 0.4f;
  const Entity at = RestingGem(world(), spawner->expEntitys[0], {bound, 0.f, 3.f});
  const Entity beyond = RestingGem(world(), spawner->expEntitys[0], {-bound - 0.01f, 0.f, 3.f});
  // Paused, so that nothing moves: the systems still run.
  engine::game_time::SetScale(0.f);
  Frames(1);
  EXPECT_TRUE(world().Get<ExpTag>(at).isAni);
  EXPECT_FALSE(world().Get<ExpTag>(beyond).isAni);

  ExpTag flying = world().Get<ExpTag>(spawner->expEntitys[0]);
  flying.isAni = true;
  flying.part = ExpSystem::kFly;
  // Exactly 0.4 from the hero, which is not yet inside the reach. While time stands still the gem
  // must survive; once time runs, a single frame of flight brings it inside and it is taken.
  const Entity edge = RestingGem(world(), spawner->expEntitys[0], {0.f, 0.4f, 3.f});
  world().Set(edge, flying);
  Frames(2);
  EXPECT_TRUE(world().Exists(edge));
  engine::game_time::SetScale(1.f);
  Frames(1);
  EXPECT_FALSE(world().Exists(edge));
}

TEST_F(PickupTest, ATakenGemPaysItsValueWithTheSkillBonusOnceAndLeavesAFlash) {
  manager->isSkill2012 = true;
  // A far-off next level keeps the hero from levelling up, so Exp stays a plain sum that can be
  // compared.
  HeroTestAccess::NextLvExp(*hero) = 100000;
  struct Case {
    int value;
    int paid;
  };
  // The bonus shows only on the larger gem: 40 pays 2 more, a twentieth, while the same share of 8
  // would be 0.4 and is lost in whole experience.
  for (const Case& each : {Case{8, 8}, Case{40, 42}}) {
    SCOPED_TRACE(each.value);
    HeroTestAccess::Exp(*hero) = 0;
    ExpTag flying = world().Get<ExpTag>(spawner->expEntitys[0]);
    flying.isAni = true;
    flying.part = ExpSystem::kFly;
    flying.ExpValue = each.value;
    world().Set(RestingGem(world(), spawner->expEntitys[0], {0.1f, 0.f, 3.f}), flying);
    // One already taken, waiting for its removal, is never paid.
    flying.part = ExpSystem::kTaken;
    // This gem carries the same value and also lies within reach, so paying it too would double
    // the sum, and a second flash would break the count of one.
    world().Set(RestingGem(world(), spawner->expEntitys[0], {0.f, 0.1f, 3.f}), flying);
    Frames(2);
    EXPECT_EQ(HeroTestAccess::Exp(*hero), each.paid);
    EXPECT_EQ(world().Count<ExpFxTag>(), 1);
    // The flash lives as many seconds as its width.
    Seconds(world().Get<engine::ecs::NonUniformScale>(spawner->expFxEntity).value.x + 0.05f);
    EXPECT_EQ(world().Count<ExpFxTag>(), 0);
  }
}

TEST_F(PickupTest, AMagnetPullsInEveryGemOnTheFieldBurstingOnesToo) {
  HeroTestAccess::NextLvExp(*hero) = 100000;
  RestingGem(world(), spawner->expEntitys[0], {9.f, 0.f, 3.f});
  spawner->SpawnMagnet(0.f, 0.3f, 0.f);
  ASSERT_EQ(TargetIconController::Instance().ItemMagnetDatas.size(), 1u);
  // The magnet's flight ends as the burst begins.
  Seconds(0.55f);
  // Dropped while the pull is already under way, so these gems are still bursting when the check a
  // tenth of a second later expects them to be attracted.
  spawner->InsExpStone({-6.f, 0.f, 0.f}, 40);
  Seconds(0.1f);
  EXPECT_FALSE(manager->canPickUp);
  world().Each<ExpTag>([](ExpTag& gem) { EXPECT_TRUE(gem.isAni); });
  Seconds(4.f);
  EXPECT_EQ(world().Count<ExpTag>(), 0);
  // The resting gem pays its full value; the sum of 40 pays at least 33, since up to 7 can be lost
  // in the split.
  EXPECT_GE(HeroTestAccess::Exp(*hero), Spawner::mappingExp(1) + 33);
  // The result is not needed: the call lets the controller drop magnets that are gone, so it must
  // come before the check of the list.
  TargetIconController::Instance().Nearest({});
  EXPECT_TRUE(TargetIconController::Instance().ItemMagnetDatas.empty());
}

TEST_F(PickupTest, InABossRushALandedGemFliesInFromAnyDistance) {
  HeroTestAccess::NextLvExp(*hero) = 100000;
  struct Case {
    int mapKind;
    bool collected;
  };
  for (const Case& each : {Case{1, false}, Case{3, true}}) {
    SCOPED_TRACE(each.mapKind);
    GlabolData::CurMapKind = each.mapKind;
    world().Each<ExpTag>([&](Entity gem, ExpTag&) { world().Destroy(gem); });
    // A sum of 8 makes a single gem with nothing left over. It must still lie there after four
    // seconds on map kind 1 and be gone on kind 3.
    spawner->InsExpStone({8.f, 0.f, 0.f}, 8);
    Seconds(4.f);
    EXPECT_EQ(world().Count<ExpTag>() == 0, each.collected);
  }
}

TEST_F(PickupTest, PickupsStayInsideACorridorAndAChestInsideTheHeldStrip) {
  LevelManager::Instance->mapKind = LevelManager::kCorridorMap;
  struct Case {
    float asked;
    float placed;
  };
  // The two sides are not alike.
  for (const Case& each : {Case{-5.f, -2.8f}, Case{5.f, 3.2f}, Case{1.f, 1.f}}) {
    // The height of 30 keeps the magnet away from the hero, so it is not picked up before its
    // place is read.
    spawner->SpawnMagnet(each.asked, 30.f, 0.f);
    const Entity magnet = Newest<ItemTag>();
    EXPECT_EQ(At(magnet).x, each.placed) << each.asked;
    // The entity and its scene object are placed separately, so both must show the limited
    // position.
    EXPECT_EQ(world().Get<EntityGameObjectComponent>(magnet).gameobject->transform().Position().x, each.placed);
  }
  for (int i = 0; i < 6; ++i) {
    spawner->SpawnItem(1);
    EXPECT_EQ(world().Get<ItemTag>(Newest<ItemTag>()).Kind, ItemTag::kMagnet);
  }

  engine::Object& camera = engine::render::MainCamera()->object();
  // Reuses the camera's mover if it has one, so that the limits are not set on a second component.
  JoystickMover& mover = camera.Get<JoystickMover>() ? *camera.Get<JoystickMover>() : camera.Add<JoystickMover>();
  mover.limitX = true;
  mover.xVal = 3.f;
  // With the strip held at 3, a chest asked for at 3.5 ends half a unit inside it, at 2.5; it also
  // stands half a unit higher than asked.
  spawner->SpawnTreasure(3.5f, 30.f, 0.f, 1);
  const engine::Object& chest = *TargetIconController::Instance().ItemTreasureDatas.back();
  EXPECT_EQ(chest.transform().Position().x, 2.5f);
  EXPECT_EQ(chest.transform().Position().y, 30.5f);
}

TEST_F(PickupTest, MeatHealsAndAChestFliesInAndOpensTheWheel) {
  HeroTestAccess::Hp(*hero) = 30;
  spawner->SpawnMeat(0.5f, 0.f, 0.f);
  // Held before the frame that removes the entity, because the scene object outlives it for a
  // moment and could not be reached through it afterwards.
  const engine::Ref<engine::Object> meat = world().Get<EntityGameObjectComponent>(Newest<ItemTag>()).gameobject;
  Frames(1);
  EXPECT_EQ(world().Count<ItemTag>(), 0);
  // Meat heals half the full health.
  EXPECT_EQ(HeroTestAccess::Hp(*hero), std::min(hero->MaxHp(), 30 + hero->MaxHp() / 2));
  Seconds(0.7f);
  EXPECT_FALSE(meat);

  // The chest stands half a unit above the asked height, so the hero placed at 2.5 is right on it.
  spawner->SpawnTreasure(0.f, 2.f, 0.f, 2);
  const engine::Ref<engine::Object> chest = TargetIconController::Instance().ItemTreasureDatas.back();
  const engine::Ref<engine::Object> glow = chest->FindChild("guang");
  PlaceHero({0.f, 2.5f});
  // Armed after half a second, taken, and in the hero 0.6 s later.
  Seconds(0.45f);
  EXPECT_TRUE(glow->ActiveSelf());
  Seconds(0.1f);
  EXPECT_FALSE(glow->ActiveSelf());
  // 1.25 s have now passed since the chest appeared, beyond the 0.5 s of arming and 0.6 s of
  // flight.
  Seconds(0.7f);
  EXPECT_FALSE(chest);
}

TEST_F(PickupTest, AHitEffectShowsFromTheNextFrameForAQuarterSecond) {
  const auto effects = [&](int material) {
    int count = 0;
    // The Lifetime filter counts only sprites that expire, as hit effects do.
    world().Each<SpriteSheetAnimation_Data, engine::ecs::With<Lifetime>>(
        [&](SpriteSheetAnimation_Data& sprite) { count += sprite.matIndex == material; });
    return count;
  };
  spawner->InsHitFx(2, {1.f, 1.f, 0.f});
  spawner->InsHitFx(5, {1.f, 1.f, 0.f});
  EXPECT_EQ(effects(23) + effects(22), 0);
  Frames(1);
  EXPECT_EQ(effects(23), 1);
  EXPECT_EQ(effects(22), 1);
  Seconds(0.25f);
  EXPECT_EQ(effects(23) + effects(22), 0);
}

TEST_F(PickupTest, TheHerosObjectRidesOnItsEntityUnlessHeld) {
  const Entity body = manager->heroEntity;
  world().Set(body, engine::ecs::Translation{{2.f, 1.f, -1.f}});
  Frames(1);
  EXPECT_EQ(engine::XY(HeroManager::POS()), (engine::Vec2{2.f, 1.f}));
  // With the switch off the entity still moves to 4, but POS follows the scene object, which must
  // stay at 2.
  manager->MoveSwitch = false;
  world().Set(body, engine::ecs::Translation{{4.f, 1.f, -1.f}});
  Frames(1);
  EXPECT_EQ(engine::XY(HeroManager::POS()), (engine::Vec2{2.f, 1.f}));
}

}  // namespace
}  // namespace game
