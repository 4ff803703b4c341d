// Deadeye's rifle: the fan along the stick, the stream's damage, and the speed that only the charge raises.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "battle/entities/components/enemy_components.h"
#include "battle/heroes/kind_fixture.h"
#include "battle/heroes/kinds/hero2.h"
#include "foundation/state/glabol_data.h"

namespace game::testing {
namespace {

using engine::ecs::Entity;

TEST_F(KindTest, TheRifleFansAlongTheStickAndItsStreamCarriesAFifthOfLevelTimesDamage) {
  Hero2& hero = Make<Hero2>(2);
  hero.ChangeWeaponLv(3);
  hero.WeaponAttack();
  std::vector<float> angles;
  World().Each<BulletComponent, WeaponComponent>([&](BulletComponent& bullet, WeaponComponent& weapon) {
    // Each bullet's heading is recovered from its rot vector, in radians. Five bullets 0.2 apart
    // and centred on the resting stick's +x run from -0.4 through 0 to 0.4.
    if (weapon.weaponId == 102) angles.push_back(std::atan2(bullet.rot.y, bullet.rot.x));
  });
  ASSERT_EQ(angles.size(), 5u);
  for (std::size_t i = 0; i < angles.size(); ++i) {
    EXPECT_NEAR(angles[i], -0.4f + 0.2f * static_cast<float>(i), 1e-5f) << i;
  }
  // Clears the fan's bullets, which carry the same weapon id and would otherwise be counted with
  // the stream.
  battle_world::Get().Each<WeaponComponent>([&](Entity entity, WeaponComponent&) { World().Destroy(entity); });
  hero.ChangeWeaponLv(6);
  hero.WeaponAttack();
  EXPECT_FLOAT_EQ(heroes->TotalMana(), 0.02f);
  const std::vector<WeaponComponent> stream = Weapons(102);
  ASSERT_EQ(stream.size(), 1u);
  // The product is cut to a whole number: a combined damage of 21 gives 6 * 21 * 0.2 = 25.2, so
  // 25.
  EXPECT_EQ(stream[0].dmg, static_cast<int>(static_cast<float>(6 * (hero.Dmg() + heroes->Weapon->dmg)) * 0.2f));
  EXPECT_FALSE(stream[0].willPlayFx);
}

TEST_F(KindTest, OutsideItsChargeTheRifleHeroWalksAtItsBaseSpeedWhateverTheBuffs) {
  Hero2& hero = Make<Hero2>(2);
  const float base = hero.Speed();
  GlabolData::MoveSpeedLv = 2;
  // The buff level is raised first, so this refresh has something to apply; the speed must still
  // equal the base exactly.
  hero.SpeedUpRSkill();
  EXPECT_EQ(hero.Speed(), base);
  hero.LaunchSkill();
  EXPECT_TRUE(heroes->TankSwitch);
  EXPECT_GT(hero.Speed(), 1.5f * base);
  hero.SkillFinish();
  // Compared exactly, so the end of the charge has to bring back the base speed itself, with no
  // rounding left over.
  EXPECT_EQ(hero.Speed(), base);
  EXPECT_FALSE(heroes->TankSwitch);
}

}  // namespace
}  // namespace game::testing
