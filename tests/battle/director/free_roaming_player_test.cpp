// The dormant free-roaming player's health with its revive-once rule, and its walk and heading on the ground.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/director/dormant/player_manager.h"
#include "battle/director/dormant/player_mover.h"
#include "battle/ui/ui_manager.h"
#include "battle_scene_director.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_fixture.h"
#include "engine/ui/graphic.h"

namespace game {
namespace {

// Drives the dormant player's health through static calls and its mover through direct calls, then
// reads the result from the statics, the components and the scene. Health is static and outlives
// the object, so the tests count on adding a PlayerManager to start it full again. Positive
// changes are damage. The simple cases run in a bare scene, while the falls that must open panels
// run in the battle scene.
class FreeRoamingPlayerTest : public engine::testing::SceneTest {};

TEST_F(FreeRoamingPlayerTest, HealthFallsToZeroAndStaysAndTheBarFollowsAFrameLater) {
  engine::Object& body = engine::Object::Create("Player");
  engine::ui::Image& bar = engine::Object::Create("Bar").Add<engine::ui::Image>();
  PlayerManager& player = body.Add<PlayerManager>();
  player.hpImage = &bar;
  EXPECT_EQ(PlayerManager::Hp, PlayerManager::MaxHp);
  PlayerManager::HpChange(-100);
  // The change is subtracted, so -100 heals, and healing is not capped at the maximum.
  EXPECT_EQ(PlayerManager::Hp, PlayerManager::MaxHp + 100);
  PlayerManager::HpChange(2600);
  // The bar is redrawn by the frame and not by the change, so it is still full here. Health is
  // already 5100 - 2600 = 2500, half of 5000.
  EXPECT_FLOAT_EQ(bar.Fill(), 1.f);
  Frames(1);
  EXPECT_FLOAT_EQ(bar.Fill(), 2500.f / 5000.f);
  PlayerManager::HpChange(99999);
  EXPECT_EQ(PlayerManager::Hp, 0);
  EXPECT_EQ(player.deadTimes, 1) << "the first fall spends the revive";
  // A negative change would heal a standing body to 50, but at zero health it is ignored.
  PlayerManager::HpChange(-50);
  EXPECT_EQ(PlayerManager::Hp, 0) << "a fallen body takes nothing more";
}

TEST_F(FreeRoamingPlayerTest, TheHeadingLooksAlongTheGroundAndKeepsItsOwnForNoDirection) {
  EXPECT_FLOAT_EQ(PlayerMover::GetRotationToTarget({}, {0.f, 5.f, 1.f}, 33.f), 0.f);
  // Headings are measured from the z axis toward the x axis, so a target straight along x is at 90
  // degrees.
  EXPECT_FLOAT_EQ(PlayerMover::GetRotationToTarget({}, {1.f, 0.f, 0.f}, 33.f), 90.f);
  // The two points differ only in height, which leaves no direction on the ground, so the fallback
  // of 33 comes back.
  EXPECT_FLOAT_EQ(PlayerMover::GetRotationToTarget({2.f, 0.f, 2.f}, {2.f, 9.f, 2.f}, 33.f), 33.f);
}

TEST_F(FreeRoamingPlayerTest, TheBodyWalksAtItsSpeedOnTheGroundAndTheChassisFollowsAndTurnsAShare) {
  engine::Object& body = engine::Object::Create("Player");
  // The body is kept inactive until the chassis is assigned, so the mover first becomes active
  // with it in place.
  body.SetActive(false);
  engine::Object& chassis = engine::Object::Create("Chassis", &body);
  PlayerMover& mover = body.Add<PlayerMover>();
  mover.chassisTransform = &chassis;
  body.SetActive(true);
  Frames(1);
  EXPECT_EQ(chassis.Parent(), nullptr) << "the chassis leaves the body once it is shown";

  const float dt = engine::game_time::Delta();
  ASSERT_GT(dt, 0.f);
  // Height is dropped before the length is taken: (3, 7, 4) walks along (0.6, 0, 0.8).
  mover.MovePlayer({3.f, 7.f, 4.f});
  const engine::Vec3 walked = body.transform().Position();
  // The ground part (3, 4) has length 5, and the speed is 3 a second. Had the height counted, the
  // length would be about 8.6 and the step shorter.
  EXPECT_NEAR(walked.x, 0.6f * 3.f * dt, 1e-6f);
  EXPECT_EQ(walked.y, 0.f);
  EXPECT_NEAR(walked.z, 0.8f * 3.f * dt, 1e-6f);
  EXPECT_EQ(chassis.transform().Position(), walked);
  const float heading = std::atan2(0.6f, 0.8f) * engine::kDegreesPerRadian;
  // The chassis turns a tenth of the way from 0 toward about 36.87 degrees, so about 3.69 in this
  // one call.
  EXPECT_NEAR(mover.chassisYaw, 0.1f * heading, 1e-4f);

  mover.MovePlayer({0.f, 5.f, 0.f});
  EXPECT_EQ(body.transform().Position(), walked) << "straight up is no walk on the ground";
  EXPECT_NEAR(mover.chassisYaw, 0.1f * heading, 1e-4f) << "and no turn";
  EXPECT_EQ(mover.GetRotationToMouse(nullptr), mover.yaw);
}

/// The real battle scene with its interface, for the screens a fall calls.
class FreeRoamingBattleTest : public BattleSceneTest {};

TEST_F(FreeRoamingBattleTest, TheFirstFallOffersTheReviveAndTheSecondEndsTheBattle) {
  Start(true);
  UIManager& hub = *UIManager::Instance;
  // The first fall opens the revive panel only while a chance is left, so this is checked before
  // the fall.
  ASSERT_TRUE(hub.HasChance());
  engine::Object::Create("FreeBody").Add<PlayerManager>();
  // Damage equal to full health brings it to exactly zero, which already counts as a fall.
  PlayerManager::HpChange(PlayerManager::MaxHp);
  EXPECT_TRUE(hub.chancePanelGO->ActiveSelf());
  EXPECT_FALSE(hub.gameoverGO->ActiveSelf());

  // Revived by hand: the body stands again, and its next fall is its last.
  PlayerManager::Hp = PlayerManager::MaxHp;
  PlayerManager::HpChange(PlayerManager::MaxHp);
  EXPECT_TRUE(hub.gameoverGO->ActiveSelf());
  // The scene runs on for 60 frames so that whatever the end of the battle set going is exercised
  // too.
  driver->Frames(60);
}

}  // namespace
}  // namespace game
