#include "battle/ui/tuto_board.h"

#include <gtest/gtest.h>

#include "battle/director/battle_scene_director.h"
#include "battle/director/camera_mover.h"
#include "battle/heroes/joystick_mover.h"
#include "engine/scene/scene.h"

namespace game {
namespace {

class TutoBoardTest : public BattleSceneTest {
 protected:
  /// Loads the battle for a player who has or has not had the control tutorial, and lets it run unpaused.
  void StartFor(bool controlGuideDone) {
    PlayerData::NoviceGuide["guide_control"] = controlGuideDone ? 1 : 0;
    engine::SceneTree::Get().LoadNow("Game");
    QuietDirector();
    driver->Frames(1);
    ASSERT_TRUE(HeroManager::Instance && HeroManager::Instance->HeroObject);
    // The first battle's tip pauses the field; the hint throbs in game time.
    engine::game_time::SetScale(1.f);
  }
};

TEST_F(TutoBoardTest, ANewPlayerSeesTheHintOverTheHeroThrobbingWithoutEnd) {
  StartFor(/*controlGuideDone=*/false);
  TutoBoard* board = engine::scenes::FindBehaviour<TutoBoard>();
  ASSERT_NE(board, nullptr);
  const float authored = board->transform().LocalScale().x;
  ASSERT_GT(authored, TutoBoard::kThrobScale);

  // Where a boss's throw puts the hero: the mover and the hero's entity both.
  CameraMover()->SetMoverPos(1.5f, -2.f, 0.f);
  HeroManager::Instance->ChangePos({1.5f, -2.f, -1.f});
  driver->Frames(1);
  const engine::Vec3 hero = HeroManager::POS();
  ASSERT_FLOAT_EQ(hero.x, 1.5f);
  const engine::Vec3 at = board->transform().Position();
  EXPECT_FLOAT_EQ(at.x, hero.x);
  EXPECT_FLOAT_EQ(at.y, hero.y + TutoBoard::kHeightOverHero);
  EXPECT_FLOAT_EQ(at.z, TutoBoard::kDepth);

  // Down to a quarter in a second, back in the next, and again: it never settles.
  const struct {
    float seconds;
    float scale;
  } steps[] = {{1.f, TutoBoard::kThrobScale}, {1.f, authored}, {1.f, TutoBoard::kThrobScale}};
  for (const auto& step : steps) {
    driver->Seconds(step.seconds);
    EXPECT_NEAR(board->transform().LocalScale().x, step.scale, 0.01f);
  }
}

TEST_F(TutoBoardTest, APlayerPastTheControlTutorialGetsNoHint) {
  StartFor(/*controlGuideDone=*/true);
  EXPECT_EQ(engine::scenes::FindBehaviour<TutoBoard>(), nullptr);
}

}  // namespace
}  // namespace game
