// The default hero's gun, flame stream and bottles: what enters the world, where it aims and when.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "battle/entities/components/enemy_components.h"
#include "battle/entities/components/tags.h"
#include "battle/entities/components/weapon_components.h"
#include "battle/heroes/hero_fixture.h"
#include "battle/heroes/kinds/hero5.h"
#include "engine/animation/skeleton.h"
#include "engine/ecs/transform.h"

namespace game::testing {
namespace {

using engine::ecs::Entity;

class Hero5Test : public HeroTest {
 protected:
  void SetUp() override {
    HeroTest::SetUp();
    // No cooldown of its own: each test fires by hand.
    hero = &static_cast<Hero5&>(MakeHero(5));
    heroes->FireSwitch = false;
    // The hero finds its parts when it starts.
    Frames(1);
  }
  static Entity Enemy(engine::Vec2 at) {
    const Entity enemy = World().Create();
    World().Add(enemy, EnemyTag{});
    World().Add(enemy, engine::ecs::Translation{engine::WithZ(at, 0.f)});
    return enemy;
  }
  /// The directions of the gun's bolts in the world now.
  static std::vector<engine::Vec3> Bolts() {
    std::vector<engine::Vec3> found;
    World().Each<BulletComponent, WeaponComponent>([&](BulletComponent& bullet, WeaponComponent& weapon) {
      if (weapon.weaponId == 105 && weapon.isMainWeapon) found.push_back(bullet.rot);
    });
    return found;
  }
  static int Count(int kind) {
    int count = 0;
    World().Each<WeaponComponent>([&](WeaponComponent& weapon) { count += weapon.weaponKind == kind ? 1 : 0; });
    return count;
  }

  engine::animation::Skeleton& Skeleton() const {
    return *hero->object().GetInChildren<engine::animation::Skeleton>(true);
  }

  Hero5* hero = nullptr;
};

TEST_F(Hero5Test, NoEnemyWithinReachMeansNoShotAndNoTurn) {
  Enemy({4.5f, 0.f});
  Enemy({-2.f, 3.5f});
  hero->WeaponAttack();
  Seconds(0.5f);
  EXPECT_TRUE(Bolts().empty());
  EXPECT_FALSE(hero->IsFiring());
  EXPECT_TRUE(heroes->CanFlipHero);
}

TEST_F(Hero5Test, EachLevelAddsAVolleyOfThreeAllAtThePlaceFoundFirst) {
  hero->ChangeWeaponLv(3);
  const Entity target = Enemy({-2.f, 0.f});
  Enemy({3.f, 0.f});
  hero->WeaponAttack();
  const std::vector<engine::Vec3> first = Bolts();
  ASSERT_EQ(first.size(), 3u);
  EXPECT_LT(hero->transform().LocalScale().x, 0.f);
  // The target moves off; the later volleys still aim where it stood.
  World().Set(target, engine::ecs::Translation{{-2.f, 3.f, 0.f}});
  Seconds(0.2f);
  EXPECT_EQ(Bolts().size(), 6u);
  Seconds(0.2f);
  const std::vector<engine::Vec3> bolts = Bolts();
  ASSERT_EQ(bolts.size(), 9u);
  for (const engine::Vec3& bolt : bolts) {
    EXPECT_TRUE(std::find(first.begin(), first.end(), bolt) != first.end()) << bolt.x << " " << bolt.y;
  }
  Seconds(0.2f);
  EXPECT_FALSE(hero->IsFiring());
  EXPECT_TRUE(heroes->CanFlipHero);
  // Standing, it settles back from the last shot into its idle sway.
  Seconds(0.2f);
  EXPECT_EQ(Skeleton().CurrentAnimation(0), "Idle");
}

TEST_F(Hero5Test, TheEvolvedGunStreamsFlameAlongTheStickOrRightBeforeAnyPush) {
  hero->ChangeWeaponLv(6);
  EXPECT_FLOAT_EQ(heroes->TotalMana(), 0.1f);
  hero->WeaponAttack();
  engine::Vec3 direction{};
  World().Each<WeaponComponent>([&](WeaponComponent& weapon) {
    if (weapon.weaponKind == 888) direction = weapon.direction;
  });
  EXPECT_EQ(direction, engine::Vec3(1.f, 0.f, 0.f));
}

TEST_F(Hero5Test, TheSkillThrowsThreeWavesOfTenBottlesThatLeavePatchesOfPlainAttack) {
  // Bottles land and go within half a second, so each wave is counted as the bottles seen over its frames.
  std::set<Entity> seen;
  const auto watch = [&](float seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds / engine::game_time::kFrameSeconds + 0.5f); ++frame) {
      Frames(1);
      World().Each<WeaponComponent>([&](Entity entity, WeaponComponent& weapon) {
        if (weapon.weaponKind == 105) seen.insert(entity);
      });
    }
  };
  hero->LaunchSkill();
  EXPECT_EQ(Count(105), 1);
  watch(1.f);
  EXPECT_EQ(seen.size(), 10u);
  int patchDamage = 0;
  World().Each<WeaponComponent>([&](WeaponComponent& weapon) {
    if (weapon.weaponKind == 999 && weapon.range == 0.4f) patchDamage = weapon.dmg;
  });
  EXPECT_EQ(patchDamage, hero->Dmg());
  // Each wave's bottles are gone before the next, which comes 4 s after it.
  watch(2.5f);
  EXPECT_EQ(Count(105), 0);
  watch(5.5f);
  EXPECT_EQ(seen.size(), 30u);
}

TEST_F(HeroTest, TheTrailCardRunsOneSquareOfBurningPatchesRoundTheHero) {
  Hero5& hero = static_cast<Hero5&>(MakeHero(5, {44}));
  heroes->FireSwitch = false;
  heroes->SyncPos2({1.f, -1.f, -1.f});
  Frames(1);
  hero.LaunchSkill();
  std::set<Entity> patches;
  bool bottle = false;
  // The run starts 0.6 s in and takes 1.5 s: 18 units at 12 a second.
  for (int frame = 0; frame < 150; ++frame) {
    Frames(1);
    World().Each<WeaponComponent, engine::ecs::Translation>(
        [&](Entity entity, WeaponComponent& weapon, engine::ecs::Translation& place) {
          if (weapon.weaponKind == 105) bottle = bottle || weapon.touchOffset == engine::Vec2{1.f, 1.f};
          if (weapon.weaponKind != 999 || weapon.range != 0.4f || !patches.insert(entity).second) return;
          EXPECT_EQ(weapon.dmg, hero.Dmg());
          // On the square of side 4 about where the hero stood.
          const float dx = std::abs(place.value.x - 1.f), dy = std::abs(place.value.y + 1.f);
          EXPECT_NEAR(std::max(dx, dy), 2.f, 0.05f) << place.value.x << " " << place.value.y;
        });
  }
  EXPECT_TRUE(bottle);
  // A patch each time 0.025 s have gathered: every other frame.
  EXPECT_NEAR(static_cast<int>(patches.size()), 45, 2);
}

TEST_F(Hero5Test, TheBottlesRingTheHeroAtAFixedRadius) {
  for (int i = 0; i < 10; ++i) {
    const engine::Vec3 point = hero->GetCirclePoint(i);
    EXPECT_NEAR(engine::Length(engine::Vec2{point.x, point.y}), 1.8f, 1e-5f) << i;
  }
}

}  // namespace
}  // namespace game::testing
