// Blaze's ember gun: the cooldown by level, the strong fifth shot, the blasts and how a frame's strikes drain.
#include <gtest/gtest.h>

#include <vector>

#include "battle/entities/components/sprite_sheet_data.h"
#include "battle/entities/components/tags.h"
#include "battle/entities/components/weapon_components.h"
#include "battle/heroes/hero_fixture.h"
#include "battle/heroes/kinds/hero1.h"
#include "engine/ecs/transform.h"

namespace game::testing {
namespace {

using engine::ecs::Entity;

// Adds to the hero fixture a quiet Blaze and helpers that read bullets and blasts straight from
// the entity world.
class Hero1Test : public HeroTest {
 protected:
  Hero1& Make(std::vector<int> skills = {}) {
    Hero1& hero = static_cast<Hero1&>(MakeHero(1, std::move(skills)));
    // With the automatic fire off, the shots in the world are those a test asks for, so they can
    // be counted exactly.
    heroes->FireSwitch = false;
    Frames(1);
    return hero;
  }
  // A tag and a position are all this enemy has: enough for the gun to find a target, with no
  // health to lose.
  static void Enemy(engine::Vec2 at) {
    const Entity enemy = World().Create();
    World().Add(enemy, EnemyTag{});
    World().Add(enemy, engine::ecs::Translation{engine::WithZ(at, 0.f)});
  }
  /// The marks of the ember bullets in the world, oldest first.
  static std::vector<float> BulletMarks() {
    std::vector<float> marks;
    World().Each<WeaponComponent>([&](WeaponComponent& weapon) {
      // Bullets and blasts share weapon id 101; the carrier flag picks out the bullets. A bullet's
      // tempValue is its mark, 1 for a strong shot and 0 for a plain one.
      if (weapon.weaponId == 101 && weapon.carrier) marks.push_back(weapon.tempValue);
    });
    return marks;
  }
  struct Blast {
    // Taken from the weapon's tempValue, not from its range.
    float reach;
    float size;
    int sheet;
    int dmg;
  };
  static std::vector<Blast> Blasts() {
    std::vector<Blast> found;
    World().Each<WeaponComponent, SpriteSheetAnimation_Data>(
        [&](WeaponComponent& weapon, SpriteSheetAnimation_Data& sheet) {
          if (weapon.weaponId == 101 && weapon.weaponKind == 999) {
            found.push_back({weapon.tempValue, sheet.scaleX, sheet.matIndex, weapon.dmg});
          }
        });
    return found;
  }
};

TEST_F(Hero1Test, LevelUpsSetTheCooldownByWeaponLevelWhateverShortenedItBefore) {
  struct Case {
    int level;
    float seconds;
  };
  // Each level multiplies the cooldown by 0.76, starting at 1.5 s: 1.5 * 0.76 = 1.14, then 1.14 *
  // 0.76 = 0.8664.
  for (const Case& c : {Case{1, 1.5f}, Case{2, 1.14f}, Case{3, 0.8664f}, Case{4, 0.658464f}, Case{5, 0.5004327f},
                        Case{6, 0.3803288f}}) {
    EXPECT_FLOAT_EQ(Hero1::LevelCooldown(c.level), c.seconds) << c.level;
  }
  // A gear skill shortened the table's 1.2 s; the first level-up at weapon level 2 gives the level's cooldown.
  Hero1& hero = Make({2001});
  EXPECT_LT(heroes->TotalMana(), 1.2f);
  hero.ChangeWeaponLv(2);
  EXPECT_LT(heroes->TotalMana(), 1.2f);
  // The level-up writes the level's cooldown outright instead of scaling the current one, so what
  // the gear skill took off is gone afterwards.
  hero.LvUp();
  EXPECT_FLOAT_EQ(heroes->TotalMana(), 1.14f);
  // The skill halves it while it lasts; its end gives the level's again.
  hero.LaunchSkill();
  EXPECT_FLOAT_EQ(heroes->TotalMana(), 0.57f);
  hero.SkillFinish();
  EXPECT_FLOAT_EQ(heroes->TotalMana(), 1.14f);
}

TEST_F(Hero1Test, TheCardSkillOfATenthOffLeavesEveryCooldownAsItWas) {
  std::vector<float> plain;
  std::vector<float> carded;
  // The same steps run without and then with skill 34, noting the cooldown when the hero is made,
  // after the level-up and after the skill ends. The first hero is destroyed and a frame passes
  // before the second is made.
  for (auto* seconds : {&plain, &carded}) {
    Hero1& hero = Make(seconds == &carded ? std::vector<int>{34} : std::vector<int>{});
    seconds->push_back(heroes->TotalMana());
    hero.ChangeWeaponLv(2);
    hero.LvUp();
    seconds->push_back(heroes->TotalMana());
    hero.LaunchSkill();
    hero.SkillFinish();
    seconds->push_back(heroes->TotalMana());
    hero.object().Destroy();
    Frames(1);
  }
  EXPECT_EQ(carded, plain);
  // Pins the shared value, since two lists that were wrong in the same way would still be equal.
  EXPECT_FLOAT_EQ(plain.back(), 1.14f);
}

TEST_F(Hero1Test, WithoutAnEnemyNoShotAndTheCardSkillMakesEveryFifthShotStrong) {
  Hero1& hero = Make({35});
  hero.ChangeWeaponLv(3);
  // This attack finds no enemy and must not count as a shot. If it did, the strong mark would fall
  // on the fourth of the six below instead of the fifth.
  hero.WeaponAttack();
  EXPECT_TRUE(BulletMarks().empty());
  Enemy({30.f, 0.f});
  for (int shot = 0; shot < 6; ++shot) hero.WeaponAttack();
  EXPECT_EQ(BulletMarks(), (std::vector<float>{0.f, 0.f, 0.f, 0.f, 1.f, 0.f}));
}

TEST_F(Hero1Test, AStrongStrikeOrTheEvolvedGunBlastsBigAndTheCardSkillTakesAFifthOff) {
  struct Case {
    int level;
    float mark;
    std::vector<int> skills;
    Blast blast;
  };
  // The blast's dmg stays 0 in these cases because it is not compared; the expected damage is
  // worked out below from the hero's own figure. Level 6 gives the big blast even with mark 0, and
  // skill 36 changes the damage but not the shape.
  for (const Case& c : std::vector<Case>{{3, 0.f, {}, {0.3f, 1.2f, 7, 0}},
                                         {3, 1.f, {}, {1.f, 2.f, 8, 0}},
                                         {6, 0.f, {}, {1.f, 2.f, 8, 0}},
                                         {3, 0.f, {36}, {0.3f, 1.2f, 7, 0}}}) {
    // A fresh battle for each case.
    heroes->DestroyHero();
    // The hero goes before its manager, and the world is reset before a new manager is made. The
    // fixture's pointer must be set again, because Make and the checks go through it.
    heroes->object().Destroy();
    battle_world::Reset();
    heroes = &engine::Object::Create("HeroManager").Add<HeroManager>();
    Hero1& hero = Make(c.skills);
    hero.ChangeWeaponLv(c.level);
    hero.CarrierHit(101, {1.f, 2.f, 0.f}, c.mark);
    Frames(1);
    const std::vector<Blast> blasts = Blasts();
    ASSERT_EQ(blasts.size(), 1u) << c.level << " " << c.mark;
    EXPECT_EQ(blasts[0].reach, c.blast.reach);
    EXPECT_EQ(blasts[0].size, c.blast.size);
    EXPECT_EQ(blasts[0].sheet, c.blast.sheet);
    const int full = hero.WeaponFinalDmg();
    // The fifth is taken off in floating point and the fraction dropped: a full 33 gives 26.4, so
    // 26.
    EXPECT_EQ(blasts[0].dmg, c.skills.empty() ? full : static_cast<int>(0.8f * static_cast<float>(full)));
  }
}

TEST_F(Hero1Test, ThreeStrikesInOneFrameBlastTwoNowAndTheMiddleOneNext) {
  Hero1& hero = Make();
  for (const float x : {1.f, 2.f, 3.f}) hero.CarrierHit(101, {x, 0.f, 0.f}, 0.f);
  // A strike of another weapon is not this hero's.
  hero.CarrierHit(114, {9.f, 0.f, 0.f}, 0.f);
  Frames(1);
  // One frame takes two strikes from the waiting list, the first and the last, which leaves the
  // one at x = 2 for the next frame. The strike of weapon 114 must never enter the list, or more
  // than one would remain here.
  ASSERT_EQ(hero.RangePosList.size(), 1u);
  EXPECT_EQ(hero.RangePosList[0].Pos.x, 2.f);
  EXPECT_EQ(Blasts().size(), 2u);
  Frames(1);
  EXPECT_TRUE(hero.RangePosList.empty());
}

}  // namespace
}  // namespace game::testing
