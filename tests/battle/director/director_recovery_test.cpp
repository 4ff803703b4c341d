// The director where a battle could go wrong, in the real battle scene: a snapshot that does not fit the level, the
// settings of the late bosses left behind by a battle that was quit, and a gold script whose last row is a boss.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/director/game_manager.h"
#include "battle/ui/ui_manager.h"
#include "battle_scene_director.h"
#include "drive/driver.h"
#include "engine/core/error.h"
#include "engine/scene/game_time.h"
#include "foundation/state/glabol_data.h"
#include "foundation/state/reconnection_data.h"

namespace game {
namespace {

class DirectorRecovery : public BattleSceneTest {
 protected:
  void TearDown() override {
    ReconnectionData::CancleReconnect();
    BattleSceneTest::TearDown();
  }
};

TEST_F(DirectorRecovery, ASnapshotResumesItsRowOnlyWhenItFitsTheLevel) {
  // Chapter 1's first four rows last 20, 25, 30 and 35 s; row 99 is past the end of any level.
  const struct {
    int wave, waves, bosses;
    bool resumes;
  } cases[] = {{4, 0, 0, true}, {99, 0, 0, false}, {-1, 0, 0, false}, {4, 7, 0, false}, {4, 0, 3, false}};
  for (const auto& [wave, waves, bosses, resumes] : cases) {
    SCOPED_TRACE(::testing::Message() << "row " << wave << " waves " << waves << " bosses " << bosses);
    ReconnectionData::Save({.ReLevel = 1,
                            .ReMapKind = 1,
                            .ReConnectTimes = 1,
                            .ReCurWave = wave,
                            .ReHeroLevel = 1,
                            .ReCurHp = 100,
                            .ReNextExp = 10,
                            .ReBossIndex = bosses,
                            .ReWavingIndex = waves});
    ASSERT_TRUE(ReconnectionData::ChooseReconnect());
    Start(/*still=*/false);
    const LevelManager& director = *LevelManager::Instance;
    EXPECT_EQ(director.curIndex, resumes ? 4 : 0);
    EXPECT_EQ(director.curLv, resumes ? 4 : 0);
    // The row's time is reckoned from its nominal start, which the clock restarts at.
    EXPECT_EQ(director.passSeconds, resumes ? 110 : 0);
    EXPECT_GE(UIManager::Instance->passTime, director.passSeconds);
    EXPECT_EQ(ReconnectionData::ChooseReconnect(), resumes);
  }
}

TEST_F(DirectorRecovery, ABattleLeftDuringALateBossDoesNotCarryItsHeroRulesIntoTheNext) {
  Start(/*still=*/false);
  GlabolData::OverrideZ = 3.f;
  GlabolData::InHexCheck = true;
  GameManager::Instance->EndGame();
  EXPECT_EQ(GlabolData::OverrideZ, 0.f);
  EXPECT_FALSE(GlabolData::InHexCheck);
}

TEST_F(DirectorRecovery, AGoldScriptEndingInABossIsWonAtThatBossesDeath) {
  // Through the lobby, so that the win is reported on a real session.
  std::string error;
  driver.reset();
  driver = drive::Driver::Open({.account = "veteran"}, error);
  ASSERT_TRUE(driver) << error;
  for (const char* line : {"until Lobby", "battle 1 1 5"}) ASSERT_TRUE(driver->Run(line).ok) << line;
  QuietDirector();
  GlabolData::CurMapKind = 2;
  LevelManager& director = *LevelManager::Instance;
  LogKeeper boss;
  boss.eventWave = 1;
  director.logKeepers = {director.logKeepers.front(), boss};
  director.curIndex = 1;
  director.isBossFight = true;
  director.OnBossDead();
  EXPECT_EQ(director.curIndex, 1);
  EXPECT_FALSE(director.isBossFight);
  EXPECT_EQ(GameManager::GameStateProxy, GameState::Over);
  driver->Frames(2);
}

TEST_F(DirectorRecovery, ABatchOfAMonsterTheTableLacksIsCountedAndTheRowGoesOn) {
  Start(/*still=*/false);
  QuietDirector();
  // A director of its own running one row: the scene's is stilled.
  LevelManager& director = engine::Object::Create("Director").Add<LevelManager>();
  director.paths = {{1, PathBase{.ThemeID = 1, .perSecond = 1.f, .monsterNum = 3}}};
  director.curPath = director.paths.at(1);
  director.logKeeper.KeepTime = 60;
  director.logKeeper.EnemyIDs = {987654};
  director.playThisTurn();
  driver->Seconds(2.5f);
  // Three batches so far, each counted in full though none could be made.
  EXPECT_EQ(director.curNum, 9);
}

}  // namespace
}  // namespace game
