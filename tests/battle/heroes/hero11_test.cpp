// The drifter: walking charges its cooldown, and each charge drifts away from the stick and goes off 0.7 s later.
#include <gtest/gtest.h>

#include "battle/heroes/kind_fixture.h"
#include "battle/heroes/kinds/hero11.h"

namespace game::testing {
namespace {

constexpr int kBurst = 1011;

TEST_F(KindTest, EveryQuarterUnitWalkedChargesHalfASecondOrAWholeOneWithTheCard) {
  struct Case {
    std::vector<int> skills;
    float charged;
  };
  for (const Case& c : {Case{{}, 5.f}, Case{{54}, 10.f}}) {
    HeroBase& hero = Make<Hero11>(11, c.skills);
    // Ten steps a little longer than a quarter unit, in one frame, before the bar can turn over.
    for (int step = 1; step <= 10; ++step) {
      heroes->SyncPos2({0.26f * static_cast<float>(step), 0.f, -1.f});
      hero.OnMove();
    }
    EXPECT_FLOAT_EQ(heroes->AddMana, c.charged);
    hero.object().Destroy();
    Frames(1);
  }
}

TEST_F(KindTest, AChargeDriftsAwayFromTheStickAndGoesOffWiderWhenEvolved) {
  Hero11& hero = Make<Hero11>(11);
  struct Case {
    int level;
    float range;
  };
  for (const Case& c : {Case{1, 0.4f}, Case{3, 0.64f}, Case{6, 1.18f}}) {
    hero.ChangeWeaponLv(c.level);
    hero.WeaponAttack();
    Seconds(0.65f);
    EXPECT_TRUE(Weapons(kBurst).empty()) << c.level;
    Seconds(0.1f);
    const std::vector<WeaponComponent> bursts = Weapons(kBurst);
    ASSERT_EQ(bursts.size(), 1u) << c.level;
    EXPECT_NEAR(bursts[0].range, c.range, 1e-5f);
    // The stick rests along +x: the charge went 0.7 units the other way.
    const engine::Vec2 at = PlaceOf(kBurst);
    EXPECT_NEAR(at.x, -0.7f, 0.02f);
    EXPECT_NEAR(at.y, 0.f, 1e-4f);
    Seconds(1.f);
  }
  // The pools only grow when every look is out: one charge and one burst served all three.
  EXPECT_EQ(hero.ChargesMade(), 1);
  EXPECT_EQ(hero.BurstsMade(), 1);
}

}  // namespace
}  // namespace game::testing
