// Every wave script of the game against the compiled content: the story chapters, the gold levels and the elite
// levels' boss line. The director reads these ids without a check, so a wrong one shows only as a battle that
// hangs at a boss or a monster that never appears; and each chapter plays on a map of its theme.
#include <gtest/gtest.h>

#include <fmt/core.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "../battle/director/compiled_content_fixture.h"
#include "engine/core/error.h"
#include "engine/core/resources.h"
#include "foundation/tables/Template/static_boss_attribute.h"
#include "foundation/tables/Template/static_boss_line.h"
#include "foundation/tables/Template/static_character_attribute.h"
#include "foundation/tables/Template/static_elite_attribute.h"
#include "foundation/tables/Template/static_language_list.h"
#include "foundation/tables/Template/static_level_data.h"
#include "foundation/tables/Template/static_level_info.h"
#include "foundation/tables/Template/static_monster_attribute.h"
#include "foundation/tables/Template/static_path_data.h"
#include "foundation/tables/tab_get.h"
#include "foundation/tables/wave_scripts.h"
#include "foundation/utility/vosk_algo.h"

namespace game {
namespace {

constexpr int kOpenMap = 1;
constexpr int kCorridorMap = 2;
// Chapters 1 to 5 play in theme 1, 6 to 10 in theme 2, and so on up to theme 8.
constexpr int kChaptersPerTheme = 5;
constexpr int kThemes = 8;
constexpr int kEliteLevel = 3;
constexpr int kBossRushRounds = 3;
/// The monster sheet's grid, in cells.
constexpr int kSheetCells = 32;

/// Theme t's open layout is map 2t - 1 and its corridor map 2t.
int MapOf(int theme, int layout) { return layout == kOpenMap ? 2 * theme - 1 : 2 * theme; }
// Chapters count from 1, hence the shift before and after the integer division: chapter 5 gives 4
// / 5 + 1 = 1, chapter 6 gives 5 / 5 + 1 = 2.
int ThemeOf(int chapter) { return (chapter - 1) / kChaptersPerTheme + 1; }

// The helpers are static and mostly use EXPECT, so one wrong id is reported and the rest of the
// script is still checked. The SCOPED_TRACE lines of the callers tell which chapter and row a
// failure belongs to.
class ChapterScripts : public testing::CompiledContentTest {
 protected:
  static void ExpectMonster(int id) {
    EXPECT_TRUE(Template::static_monster_attribute::Tables.ContainsKey(id)) << "monster " << id;
  }
  static void ExpectElite(int id) {
    const auto* elite = Template::static_elite_attribute::Tables.Find(id);
    // This ASSERT leaves only the helper, not the test; it is needed because the row is read on
    // the next line. The figure is looked up by the row's CharacterId, not by the elite's number.
    ASSERT_NE(elite, nullptr) << "elite " << id;
    EXPECT_TRUE(engine::resources::Has("template", fmt::format("Elite/{}", elite->CharacterId))) << elite->CharacterId;
  }
  // A boss needs both a table row and a figure, and the figure's name is built from the id itself:
  // id 3 needs "Boss/Boss3".
  static void ExpectBoss(int id) {
    EXPECT_TRUE(Template::static_boss_attribute::Tables.ContainsKey(id)) << "boss " << id;
    EXPECT_TRUE(engine::resources::Has("template", fmt::format("Boss/Boss{}", id))) << "boss " << id;
  }

  /// Checks one story or gold script and gathers what it names; returns its map layout and id.
  template <class Script>
  static std::pair<int, int> ExpectScript(const Script& script, std::set<int>& monsters, std::set<int>& bosses) {
    for (const auto& row : script) {
      SCOPED_TRACE(fmt::format("row {}", row.OrderId));
      // PathId and MonsterId are texts that hold a list of numbers, so one row can name several of
      // each. Each number is checked by itself.
      for (const int path : VoskAlgo::GetNumListFromString(row.PathId)) {
        EXPECT_TRUE(Template::static_path_data::Tables.ContainsKey(path)) << "path " << path;
      }
      for (const int monster : VoskAlgo::GetNumListFromString(row.MonsterId)) {
        ExpectMonster(monster);
        monsters.insert(monster);
      }
      // Zero means the row has no special monster; the same holds for EliteId below. EventWave
      // carries a boss id when it is above zero.
      if (row.SpecialMonster != 0) {
        ExpectMonster(row.SpecialMonster);
        monsters.insert(row.SpecialMonster);
      }
      if (row.EliteId != 0) ExpectElite(row.EliteId);
      if (row.EventWave > 0) {
        ExpectBoss(row.EventWave);
        bosses.insert(row.EventWave);
      }
    }
    // The MapKind column means two things by row: row 1 holds the layout, row 2 the map id. Both
    // are texts, and std::stoi throws on one that does not start with a number.
    const auto* layoutRow = script.Find(1);
    const auto* mapRow = script.Find(2);
    if (!layoutRow || !mapRow) {
      // ASSERT macros need a void function, so the failure is added by hand. The zeros returned
      // are neither a layout nor a map.
      ADD_FAILURE() << "no map rows";
      return {0, 0};
    }
    const int layout = std::stoi(layoutRow->MapKind);
    const int map = std::stoi(mapRow->MapKind);
    EXPECT_TRUE(layout == kOpenMap || layout == kCorridorMap) << layout;
    // (map + 1) / 2 gives back the theme of a map: 3 and 4 both give 2. With the layout this must
    // lead to the same map, so map 3 passes as open (2 * 2 - 1 = 3) and fails as a corridor, which
    // would be 4.
    EXPECT_EQ(map, MapOf((map + 1) / 2, layout)) << "a map of the other layout";
    EXPECT_GE(map, 1);
    EXPECT_LE(map, 2 * kThemes);
    return {layout, map};
  }
};

TEST_F(ChapterScripts, EveryLevelNamesOnlyMonstersElitesBossesAndPathsThatExistAndPlaysOnTheMapOfItsTheme) {
  std::set<int> monsters;
  std::set<int> bosses;
  // One slot more than there are themes, so that themes 1 to 8 index it directly; slot 0 stays
  // empty.
  std::vector<std::set<int>> layoutsByTheme(kThemes + 1);
  for (int chapter = 1; chapter <= kStoryLevels; ++chapter) {
    SCOPED_TRACE(fmt::format("chapter {}", chapter));
    const auto* script = StoryWaveScript(chapter);
    ASSERT_NE(script, nullptr);
    const auto [layout, map] = ExpectScript(*script, monsters, bosses);
    // ExpectScript only proves that map and layout agree with each other; here the chapter decides
    // the theme. Chapter 7 is theme 2, so it may play on map 3 or 4 and no other.
    EXPECT_EQ(map, MapOf(ThemeOf(chapter), layout)) << "not the map of the chapter's theme";
    layoutsByTheme[ThemeOf(chapter)].insert(layout);
  }
  for (int theme = 1; theme <= kThemes; ++theme) {
    EXPECT_EQ(layoutsByTheme[theme].size(), 2u) << "theme " << theme << " plays on one layout only";
  }
  // The gold levels may play on any theme.
  for (int level = 1; level <= kGoldLevels; ++level) {
    SCOPED_TRACE(fmt::format("gold level {}", level));
    const auto* script = GoldWaveScript(level);
    ASSERT_NE(script, nullptr);
    // The layout and map returned are dropped, since no theme is demanded here. The call still
    // adds to the two sets, so a monster or boss that comes only in a gold level counts as used
    // below.
    ExpectScript(*script, monsters, bosses);
  }
  // Every monster of the roster and every boss kind that has a figure comes somewhere.
  for (const auto& monster : Template::static_monster_attribute::Tables) {
    EXPECT_TRUE(monsters.contains(monster.OrderId)) << monster.CharacterId << " never comes";
  }
  for (const auto& boss : Template::static_boss_attribute::Tables) {
    // A boss row without a figure is passed over here, but a script that names it still fails in
    // ExpectBoss.
    if (!engine::resources::Has("template", fmt::format("Boss/Boss{}", boss.OrderId))) continue;
    EXPECT_TRUE(bosses.contains(boss.OrderId)) << "boss kind " << boss.OrderId << " never comes";
  }
  // Errors the engine gathered on the way fail the test too, even when each check above passed.
  EXPECT_EQ(engine::TakeErrors(), std::vector<std::string>{});
}

TEST_F(ChapterScripts, EveryEliteLevelHasThreeRoundsOfBossesThatExistOnTheOpenMapOfItsChapter) {
  // An elite level's battle reads the boss line by the level's place among the elite rows.
  int place = 0;
  // Only the row of difficulty 1 names the chapter; the harder rows after it take over its value.
  // This relies on the table listing a group's difficulty 1 row first.
  std::string groupChapter;
  for (const auto& level : Template::static_level_data::Tables) {
    if (level.Type != kEliteLevel) continue;
    // Counts elite rows only, after the filter above, because StoryId in the boss line is this
    // place and not the LevelId.
    ++place;
    if (level.Difficulty == 1) groupChapter = level.UnlockLevel;
    SCOPED_TRACE(fmt::format("elite level {} of chapter {}", level.LevelId, groupChapter));
    const int chapter = std::stoi(groupChapter);
    ASSERT_GE(chapter, 1);
    ASSERT_LT(chapter, kStoryLevels);
    int rounds = 0;
    for (const auto& round : Template::static_boss_line::Tables) {
      if (round.StoryId != place) continue;
      ++rounds;
      // The first boss is required in each round, so it is checked even when zero. The second
      // boss, the monster and the elite are optional, with zero for none.
      ExpectBoss(round.BossID1);
      if (round.BossID2 != 0) ExpectBoss(round.BossID2);
      if (round.MonsterId != 0) ExpectMonster(round.MonsterId);
      if (round.EliteId != 0) ExpectElite(round.EliteId);
      EXPECT_EQ(round.MapId, MapOf(ThemeOf(chapter), kOpenMap));
    }
    EXPECT_EQ(rounds, kBossRushRounds);
  }
  // Without an elite row the loop would check nothing and pass.
  EXPECT_GT(place, 0);
  EXPECT_EQ(engine::TakeErrors(), std::vector<std::string>{});
}

TEST_F(ChapterScripts, EveryChapterHasANameInBothLanguagesAndAnyTrialHeroExists) {
  for (int chapter = 1; chapter <= kStoryLevels; ++chapter) {
    SCOPED_TRACE(fmt::format("chapter {}", chapter));
    const auto* info = Template::static_level_info::Tables.Find(chapter);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->LevelId, chapter);
    EXPECT_GT(info->EnergyCost, 0);
    // Name is a text key, not a row number: it is first turned into the order id, and the row is
    // then found by that.
    const auto* name =
        Template::static_language_list::Tables.Find(TabGet::Get_static_language_list_ORDERID(info->Name));
    ASSERT_NE(name, nullptr) << info->Name;
    EXPECT_FALSE(name->En.empty());
    EXPECT_FALSE(name->Zh.empty());
    // An empty HeroId means the chapter lends no trial hero, so the level check below does not
    // apply either.
    if (info->HeroId.empty()) continue;
    const bool known = std::ranges::any_of(Template::static_character_attribute::Tables,
                                           [&](const auto& hero) { return hero.CharacterId == info->HeroId; });
    EXPECT_TRUE(known) << info->HeroId;
    EXPECT_GT(info->HeroLevel, 0);
  }
}

TEST_F(ChapterScripts, EveryMonsterWalksAndDiesInsideTheSheet) {
  // A frame past the sheet's edge reads the neighbouring monster's cell, or nothing.
  std::set<std::pair<int, int>> walkRows;
  for (const auto& monster : Template::static_monster_attribute::Tables) {
    SCOPED_TRACE(monster.CharacterId);
    // The gold figures have keys of their own but share the plain lengths, so a gold strip must
    // fit the same number of frames.
    for (const auto& [keys, length] : {std::pair{monster.MoveKey, monster.MoveLen},
                                       {monster.DeadKey, monster.DeadLen},
                                       {monster.GoldmoveKey, monster.MoveLen},
                                       {monster.GolddeadKey, monster.DeadLen}}) {
      const std::vector<int> cell = VoskAlgo::GetNumListFromString(keys);
      ASSERT_EQ(cell.size(), 2u) << keys;
      // The key is column, then row, and the frames run to the right. A strip of 4 from column 28
      // uses 28 to 31 and just fits, since 28 + 4 = 32; from 29 it would leave the sheet. The row
      // is a plain index, hence the strict comparison below.
      EXPECT_LE(cell[0] + length, kSheetCells) << keys;
      EXPECT_LT(cell[1], kSheetCells) << keys;
    }
    const std::vector<int> walk = VoskAlgo::GetNumListFromString(monster.MoveKey);
    EXPECT_TRUE(walkRows.emplace(walk[0], walk[1]).second) << "walks in another monster's cells";
  }
}

}  // namespace
}  // namespace game
