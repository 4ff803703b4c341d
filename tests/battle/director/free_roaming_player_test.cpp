// The dormant free-roaming player's health and heading rules.
#include <gtest/gtest.h>

#include "battle/director/dormant/player_manager.h"
#include "battle/director/dormant/player_mover.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_fixture.h"
#include "engine/ui/graphic.h"

namespace game {
namespace {

class FreeRoamingPlayerTest : public engine::testing::SceneTest {};

TEST_F(FreeRoamingPlayerTest, HealthFallsToZeroAndStaysAndTheBarFollowsAFrameLater) {
  engine::Object& body = engine::Object::Create("Player");
  engine::ui::Image& bar = engine::Object::Create("Bar").Add<engine::ui::Image>();
  PlayerManager& player = body.Add<PlayerManager>();
  player.hpImage = &bar;
  EXPECT_EQ(PlayerManager::Hp, PlayerManager::MaxHp);
  PlayerManager::HpChange(-100);
  EXPECT_EQ(PlayerManager::Hp, PlayerManager::MaxHp + 100);
  PlayerManager::HpChange(2600);
  EXPECT_FLOAT_EQ(bar.Fill(), 1.f);
  Frames(1);
  EXPECT_FLOAT_EQ(bar.Fill(), 2500.f / 5000.f);
  PlayerManager::HpChange(99999);
  EXPECT_EQ(PlayerManager::Hp, 0);
  EXPECT_EQ(player.deadTimes, 1) << "the first fall spends the revive";
  PlayerManager::HpChange(-50);
  EXPECT_EQ(PlayerManager::Hp, 0) << "a fallen body takes nothing more";
}

TEST_F(FreeRoamingPlayerTest, TheHeadingLooksAlongTheGroundAndKeepsItsOwnForNoDirection) {
  EXPECT_FLOAT_EQ(PlayerMover::GetRotationToTarget({}, {0.f, 5.f, 1.f}, 33.f), 0.f);
  EXPECT_FLOAT_EQ(PlayerMover::GetRotationToTarget({}, {1.f, 0.f, 0.f}, 33.f), 90.f);
  EXPECT_FLOAT_EQ(PlayerMover::GetRotationToTarget({2.f, 0.f, 2.f}, {2.f, 9.f, 2.f}, 33.f), 33.f);
}

}  // namespace
}  // namespace game
