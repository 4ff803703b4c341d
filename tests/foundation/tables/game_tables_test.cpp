// The game's own tables: their loading order, and the compiled content with the rows that the game reads by
// fixed keys.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/error.h"
#include "engine/core/resources.h"
#include "foundation/log_capture.h"
#include "foundation/tables/Template/static_character_attribute.h"
#include "foundation/tables/Template/static_config_value.h"
#include "foundation/tables/Template/static_dna_data.h"
#include "foundation/tables/Template/static_item_data.h"
#include "foundation/tables/Template/static_language_list.h"
#include "foundation/tables/Template/static_level_director1.h"
#include "foundation/tables/Template/static_system_unlock.h"
#include "foundation/tables/game_tables.h"
#include "foundation/tables/tab_get.h"
#include "foundation/tables/tab_manager.h"

namespace game {
namespace {

using namespace Template;

// Gives the zero-based place of a table in the load order, or -1 if there is no slot of that name.
int PositionOf(std::string_view name) {
  const auto& tables = GameTables();
  const auto at = std::ranges::find(tables, name, &TableSlot::name);
  return at == tables.end() ? -1 : static_cast<int>(at - tables.begin());
}

TEST(GameTables, LoadInTheGamesOrder) {
  ASSERT_EQ(GameTables().size(), 101u);
  EXPECT_EQ(PositionOf("static_3mins_director1"), 0);
  EXPECT_EQ(PositionOf("static_account_level"), 3);
  EXPECT_EQ(PositionOf("static_weapon_attribute"), 100);
  // The story wave scripts by the text of their names: 1, 10 to 19, 2, 20...
  std::vector<std::string> directors;
  for (int level = 1; level <= 40; ++level) directors.push_back(fmt::format("static_level_director{}", level));
  // Sorting as text puts 10 right after 1, because the shorter name is a prefix of the longer one;
  // the sorted list is then the expected load order.
  std::ranges::sort(directors);
  EXPECT_EQ(directors[1], "static_level_director10");
  const int first = PositionOf(directors[0]);
  // The forty scripts must follow each other without a gap, which is why static_level_info is
  // expected at first + 40.
  for (int i = 0; i < 40; ++i) EXPECT_EQ(PositionOf(directors[i]), first + i) << directors[i];
  EXPECT_EQ(PositionOf("static_level_info"), first + 40);
  // This pair does not follow byte order: '_' sorts before 's', so a plain sort would put
  // static_gear_data first.
  EXPECT_LT(PositionOf("static_gearskill_data"), PositionOf("static_gear_data"));
}

// Loads the game's real tables anew for each test, through the default resource mount and not a
// test folder.
class GameContent : public ::testing::Test {
 protected:
  void SetUp() override {
    // A manager that is already loaded would run the callback without reading anything, so it is
    // reset first.
    TabManager::Reset();
    // Drops errors left by earlier tests, so that a later TakeErrors shows only those of this
    // load.
    engine::TakeErrors();
    ASSERT_TRUE(engine::resources::Mount());
    // A load that stops on an error never runs the callback, so `finished` stays false and tells a
    // test that the content can't be used.
    TabManager::ThreadLoad(engine::Action::Unowned([this] { finished = true; }));
  }
  void TearDown() override { TabManager::Reset(); }

  testing::LogCapture log;
  bool finished = false;
};

TEST_F(GameContent, EveryTableLoadsFromItsFile) {
  EXPECT_TRUE(finished);
  EXPECT_EQ(engine::TakeErrors(), std::vector<std::string>{});
  // A missing file only gives a warning and still lets the load finish, so the warnings have to be
  // checked besides the errors.
  EXPECT_EQ(log.Take(engine::LogLevel::Warning), std::vector<std::string>{});
  // The total counts the files that were found, so it equals the number of slots only when none is
  // missing.
  EXPECT_EQ(TabManager::totalCount, 101);
}

TEST_F(GameContent, HoldsTheRowsTheGameReadsByFixedKeys) {
  ASSERT_TRUE(finished);
  for (const char* key : {"8", "10", "12", "13", "14", "21"}) {
    EXPECT_TRUE(static_config_value::Tables.ContainsKey(key)) << key;
  }
  EXPECT_EQ(static_character_attribute::Tables[5].CharacterId, "C005");
  EXPECT_GE(static_language_list::Tables.Count(), 894);
  // Keys 201 to 240 are a wanted gap: the talent lookups read the fixed ranges 1 to 200 and 241 to
  // 261.
  for (int key = 1; key <= 261; ++key)
    EXPECT_EQ(static_dna_data::Tables.ContainsKey(key), key <= 200 || key > 240) << key;
  EXPECT_EQ(static_system_unlock::Tables.Count(), 17);
  // Item ids equal their row keys, so either number finds the same row.
  for (const static_item_data& item : static_item_data::Tables) EXPECT_EQ(item.ItemId, item.OrderId);
  // The passive weapons read their damage from these keys.
  const std::pair<std::string_view, int> weapons[] = {{"W001", 3},  {"W002", 5},  {"W003", 7},  {"W004", 9},
                                                      {"W006", 11}, {"W007", 13}, {"W008", 31}, {"W009", 33},
                                                      {"W010", 35}, {"W011", 37}, {"W015", 45}, {"W016", 47}};
  // Rows added or moved in the weapon table shift these keys, and this line then names the weapon
  // concerned.
  for (const auto& [weapon, key] : weapons) EXPECT_EQ(TabGet::Get_static_Weapon_attribute_ORDERID(weapon), key);
  EXPECT_EQ(static_level_director1::Tables[1].MapKind, "1");
  // 0 is the answer for a text id that is not in the table.
  EXPECT_NE(TabGet::Get_static_language_list_ORDERID("chapter_1_name"), 0);
}

}  // namespace
}  // namespace game
