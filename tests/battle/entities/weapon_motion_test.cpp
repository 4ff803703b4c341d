// The weapons' motion: the orbit widens with the attack-speed buff, a strike with no one near keeps its reach for
// one update only, a bounce turns at a corridor's wall, and a blade hits only while fully grown.
#include "battle/entities/systems/weapon_style_system.h"
#include "engine/scene/object.h"
#include "hit_fixture.h"

namespace game::testing {
namespace {

using engine::Vec3;
using engine::ecs::Entity;

class WeaponMotionTest : public HitFixture {
 protected:
  Entity Moving(Vec3 at, WeaponComponent weapon) {
    const Entity entity = AddWeapon(at, weapon);
    world.Add(entity, engine::ecs::Rotation{});
    world.Add(entity, EntityGameObjectComponent{});
    return entity;
  }
  WeaponComponent& Record(Entity entity) { return world.Get<WeaponComponent>(entity); }
  Vec3 At(Entity entity) { return world.Get<engine::ecs::Translation>(entity).value; }
};

struct CorridorLinks : RecordingLinks {
  int MapKind() override { return 2; }
};

TEST_F(WeaponMotionTest, TheOrbitWidensByATenthAPerAttackSpeedLevel) {
  for (const auto& [level, radius] : {std::pair{0, 1.3f}, std::pair{5, 1.95f}}) {
    GlabolData::MoreAckSpdLv = level;
    const Entity blade = Moving({}, WeaponComponent{.weaponKind = 0, .spd = 2.5f, .radius = 1.f});
    world.AddSystem<WeaponStyleSystem>();
    Frame(1.f / 60.f);
    EXPECT_NEAR(engine::Length(At(blade)), radius, 1e-5f) << "level " << level;
    world.Destroy(blade);
  }
}

TEST_F(WeaponMotionTest, AStrikeWithNoOneNearKeepsItsReachOnceThenLosesIt) {
  AddEnemy({5.f, 0.f, 1.f}, 10);
  const Entity strike = Moving({1.f, 1.f, 0.f}, WeaponComponent{.weaponKind = 4, .range = 0.7f, .tempValue = 0.5f});
  world.AddSystem<WeaponStyleSystem>();
  Frame(1.f / 60.f);
  EXPECT_FLOAT_EQ(Record(strike).range, 0.7f);
  EXPECT_EQ(At(strike), Vec3(1.f, 1.f, 0.f));
  Frame(1.f / 60.f);
  EXPECT_FLOAT_EQ(Record(strike).range, 0.f);
}

TEST_F(WeaponMotionTest, AStrikeLandsOnTheFirstEnemyInOrderNotTheNearestAndSkipsFences) {
  const Entity fence = AddEnemy({0.2f, 0.f, 1.f}, 10);
  world.Add(fence, FenceTag{});
  AddEnemy({3.f, 0.f, 1.f}, 10);
  AddEnemy({1.f, 0.f, 1.f}, 10);
  const Entity strike = Moving({}, WeaponComponent{.weaponKind = 4, .tempValue = 0.5f});
  world.AddSystem<WeaponStyleSystem>();
  Frame(1.f / 60.f);
  EXPECT_EQ(At(strike), Vec3(3.f, 0.f, 0.f));
  EXPECT_FLOAT_EQ(Record(strike).range, 0.5f);
}

TEST_F(WeaponMotionTest, ABounceTurnsAtACorridorsWallInsideTheScreen) {
  CorridorLinks corridor;
  const Entity sword = Moving(
      {2.99f, 0.f, 0.f}, WeaponComponent{.weaponKind = 3, .spd = 5.f, .hasInit = true, .direction = {1.f, 0.f, 0.f}});
  world.AddSystem<WeaponStyleSystem>();
  CombatLinks::SetActive(&corridor);
  world.Update(1.f / 60.f);
  EXPECT_FLOAT_EQ(Record(sword).direction.x, -1.f);
}

TEST_F(WeaponMotionTest, ABladeHitsOnlyWhileFullyGrown) {
  engine::Object& shown = engine::Object::Create("blade");
  const Entity blade = Moving({}, WeaponComponent{.weaponKind = 0});
  world.Set(blade, EntityGameObjectComponent{.gameobject = &shown});
  world.Add(blade, TurnableComponent{});
  shown.transform().SetLocalScale(Vec3{0.f, 0.f, 0.f});
  world.AddSystem<TurnableSystem>();
  std::vector<std::pair<int, float>> changes;
  float range = -1.f;
  for (int frame = 0; frame < 60 * 12; ++frame) {
    Frame(1.f / 60.f);
    if (Record(blade).range != range) changes.emplace_back(frame, range = Record(blade).range);
  }
  // Grows for a second, holds 5 s at reach 0.5, shrinks for a second and rests 3 s: then again.
  ASSERT_EQ(changes.size(), 4u);
  EXPECT_EQ(changes[0].second, 0.f);
  EXPECT_EQ(changes[1].second, 0.5f);
  EXPECT_NEAR(changes[2].first - changes[1].first, 300, 2);
  EXPECT_EQ(changes[2].second, 0.f);
  // About five seconds, each phase taking its first frame after the last one's end.
  EXPECT_NEAR(changes[3].first - changes[2].first, 60 + 180 + 60 + 5, 3);
}

}  // namespace
}  // namespace game::testing
