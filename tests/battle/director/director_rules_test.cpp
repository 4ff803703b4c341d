// The director's rules that need no running battle: the eased difficulty, the reading of a wave-script row, the
// rush bosses' experience, the clock text, the arena's fence posts and the progress bar's markers.
#include <gtest/gtest.h>

#include <optional>

#include "battle/director/game_manager.h"
#include "battle/director/level_manager.h"
#include "battle/director/round_records.h"
#include "battle/ui/game_boss_bar.h"
#include "battle/ui/ui_manager.h"
#include "engine/core/error.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_fixture.h"

namespace game {
namespace {

// Feeds fixed inputs to small calculations and compares the results with numbers worked out by
// hand, so a changed constant or rounding rule shows up at once. The plain tests call functions
// that need no object, while those on the scene fixture create the one component they ask. No
// frames are run, so the fields a test sets are exactly what the method reads.
TEST(DirectorRules, TheNewestStoryLevelEasesAfterLossesInARow) {
  constexpr int kStory = 1;
  constexpr int kGold = 2;
  const struct {
    int kind, level, newest, losses;
    std::optional<float> factor;
  } cases[] = {
      {kStory, 2, 2, 3, 0.9f},
      {kStory, 2, 2, 5, 0.8f},
      {kStory, 2, 2, 6, 0.7f},
      {kStory, 2, 2, 7, std::nullopt},
      {kStory, 2, 2, 2, std::nullopt},
      {kStory, 8, 8, 4, 0.9f},
      {kStory, 8, 8, 9, 0.85f},
      {kStory, 8, 8, 3, std::nullopt},
      {kStory, 3, 5, 6, 1.f},
      {kGold, 1, 1, 6, 1.f},
      {3, 1, 1, 6, 1.f},
  };
  for (const auto& c : cases) {
    // An empty result and a factor of 1 are different answers. On the newest story level a loss
    // count outside the easing steps gives no factor (level 2 with 2 or 7 losses), while an older
    // level or another kind gives 1 whatever the losses.
    EXPECT_EQ(GameManager::EasedDifficulty(c.kind, c.level, c.newest, c.losses), c.factor)
        << "kind " << c.kind << " level " << c.level << " losses " << c.losses;
  }
}

TEST(DirectorRules, ARowReadsItsListsFromAnyDigitRuns) {
  Template::LevelDirectorRow row;
  row.TimeGive = "40";
  row.PathId = "3|5|7";
  row.MonsterId = "12";
  row.MonsterStrength = "1.25";
  row.Property3 = 2;
  const LogKeeper keeper = MapRow(row);
  EXPECT_EQ(keeper.screenPlay, (std::vector<int>{3, 5, 7}));
  EXPECT_EQ(keeper.EnemyIDs, std::vector<int>{12});
  EXPECT_EQ(keeper.KeepTime, 40);
  EXPECT_FLOAT_EQ(keeper.monsterStrength, 1.25f);
  EXPECT_EQ(keeper.trapID, 2);
  row.TimeGive = "forty";
  // Only the time has changed since the row that was read above, so the throw comes from the text
  // that is not a number.
  EXPECT_THROW(MapRow(row), engine::Error);
}

class DirectorScene : public engine::testing::SceneTest {};

TEST_F(DirectorScene, ARushBossPaysEachLostPercentOnce) {
  LevelManager& director = engine::Object::Create("Director").Add<LevelManager>();
  director.curTotalExps = director.exps[1];
  director.perWaveExps = director.curTotalExps / director.splitNum;
  EXPECT_EQ(director.perWaveExps, 50);
  // One flag for each percent of health, all unpaid at the start.
  director.BossGet[0] = std::vector<bool>(100, false);
  // 735 of 1000 leaves 73 whole percent, so 27 slices are lost and paid at 50 each.
  EXPECT_EQ(director.GiveStones(735, 1000, 0), 27 * 50);
  // 73.2 percent still counts as 73, so no new slice is due.
  EXPECT_EQ(director.GiveStones(732, 1000, 0), 0);
  // At 50 percent 50 slices are lost, and the 27 already paid leave 23.
  EXPECT_EQ(director.GiveStones(500, 1000, 0), 23 * 50);
  // Slices unpaid when the boss reaches nothing are never paid.
  EXPECT_EQ(director.GiveStones(0, 1000, 0), 0);
}

TEST_F(DirectorScene, TheClockShowsMinutesAndSecondsOfTwoDigits) {
  UIManager& hub = engine::Object::Create("Hub").Add<UIManager>();
  const struct {
    int seconds;
    const char* shown;
  } cases[] = {{0, "00:00"}, {59, "00:59"}, {60, "01:00"}, {65, "01:05"}, {599, "09:59"}, {600, "10:00"}};
  for (const auto& [seconds, shown] : cases) {
    hub.passTime = seconds;
    EXPECT_EQ(hub.MappingTimeString(), shown);
  }
}

TEST(DirectorRules, ArenaFencesStandEveryStepFromTheCornerToThePostPastTheFarOne) {
  // A hero at (3, 10) meets its boss 1.5 above: the arena runs 5.6 either side of the boss and 4 above and below.
  const float left = 3.f - 5.6f;
  const float right = 3.f + 5.6f;
  const std::vector<float> across = UIManager::FencePosts(left, right);
  // The posts stand 0.35 apart: 11.2 across is 32 steps, which makes 33 posts with the last on the
  // corner.
  EXPECT_EQ(across.size(), 33u);
  EXPECT_NEAR(across.front(), -2.6f, 1e-5f);
  EXPECT_NEAR(across.back(), 8.6f, 1e-5f);
  const std::vector<float> up = UIManager::FencePosts(10.f - 4.f, 10.f + 4.f);
  // 8 up is not a whole number of steps: 22 reach only 13.7, so a 23rd is taken and the 24th post
  // stands at 14.05, just past 14.
  EXPECT_EQ(up.size(), 24u);
  EXPECT_NEAR(up.back(), 14.05f, 1e-5f);
}

TEST_F(DirectorScene, TheProgressBarMarksEachBossAtTheSecondItComes) {
  GameBossBar& bar = engine::Object::Create("Bar").Add<GameBossBar>();
  bar.totalTime = 360;
  EXPECT_FLOAT_EQ(bar.MarkerX(0), -300.f);
  EXPECT_FLOAT_EQ(bar.MarkerX(360), 278.f);
  // The bar spans 578 units from -300 to 278, so second 150 of 360 falls at about -59.17.
  EXPECT_NEAR(bar.MarkerX(150), 578.f / 360.f * 150.f - 300.f, 1e-4f);
}

}  // namespace
}  // namespace game
