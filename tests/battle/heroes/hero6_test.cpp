// The thunder caller: the cloud's beat of strikes along its drift, and the skill's bolts, doubled on one spot by
// the card skill.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "battle/heroes/kind_fixture.h"
#include "battle/heroes/kinds/hero6.h"

namespace game::testing {
namespace {

constexpr int kCloudStrike = 106;
constexpr int kSkillBolt = 0;

class Hero6Test : public KindTest {
 protected:
  /// The places of the entities of that weapon number seen over that many seconds, in the order they came.
  static std::vector<engine::Vec2> StrikesOver(int weaponId, float seconds) {
    std::set<engine::ecs::Entity> seen;
    std::vector<engine::Vec2> places;
    const int frames = static_cast<int>(seconds / engine::game_time::kFrameSeconds);
    for (int frame = 0; frame < frames; ++frame) {
      Frames(1);
      World().Each<WeaponComponent, engine::ecs::Translation>(
          [&](engine::ecs::Entity entity, WeaponComponent& weapon, engine::ecs::Translation& place) {
            if (weapon.weaponId == weaponId && seen.insert(entity).second) places.push_back(engine::XY(place.value));
          });
    }
    return places;
  }
};

TEST_F(Hero6Test, TheCloudStrikesOnItsBeatWhileItDriftsAndAnEvolvedOneFasterAndLonger) {
  struct Case {
    int level;
    std::size_t strikes;
  };
  // A bolt lands 0.7 s after it is seen, and none lands once its cloud is gone: a plain cloud lives 6 s with a
  // bolt every 0.5 s, an evolved one 3 s of drift and 3 s of hovering with a bolt every 0.25 s.
  for (const Case c : {Case{1, 10u}, Case{6, 21u}}) {
    Hero6& hero = Make<Hero6>(6);
    hero.ChangeWeaponLv(c.level);
    hero.WeaponAttack();
    const auto strikes = StrikesOver(kCloudStrike, 8.f);
    EXPECT_EQ(strikes.size(), c.strikes) << c.level;
    // With the stick never pushed, the cloud drifts along +x.
    float last = -1.f;
    for (const engine::Vec2 at : strikes) {
      EXPECT_GE(at.x, last) << c.level;
      last = at.x;
    }
    EXPECT_GT(last, 1.f) << c.level;
    hero.object().Destroy();
    Frames(1);
  }
}

TEST_F(Hero6Test, TheSkillCallsSixteenBoltsAndTheCardSkillStrikesEachSpotTwice) {
  for (const auto& [skills, bolts] : {std::pair{std::vector<int>{}, 16u}, {std::vector<int>{46}, 32u}}) {
    Hero6& hero = Make<Hero6>(6, skills);
    hero.LaunchSkill();
    const auto strikes = StrikesOver(kSkillBolt, 9.5f);
    EXPECT_EQ(strikes.size(), bolts) << bolts;
    std::set<std::pair<float, float>> spots;
    for (const engine::Vec2 at : strikes) {
      spots.insert({at.x, at.y});
      // Round the hero, at most two units off.
      EXPECT_LE(engine::Length(at), 2.f + 1e-4f);
    }
    EXPECT_EQ(spots.size(), 16u) << bolts;
    hero.object().Destroy();
    Frames(1);
  }
}

}  // namespace
}  // namespace game::testing
