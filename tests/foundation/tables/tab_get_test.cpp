/*
 * Checks the lookups that turn game ids into the keys of table rows. The tests fill the static
 * tables with a few rows, ask TabGet and compare keys, where 0 means no match and an empty list
 * means no matches. The tables are shared by the whole process, so TabGetTest resets them before
 * and after each test. DnaLookups adds a full talent table, because the talent lookups read fixed
 * key ranges.
 */
#include "foundation/tables/tab_get.h"

#include <gtest/gtest.h>

#include "engine/core/error.h"
#include "foundation/tables/Template/static_artifact_data.h"
#include "foundation/tables/Template/static_award_level.h"
#include "foundation/tables/Template/static_character_attribute.h"
#include "foundation/tables/Template/static_dna_data.h"
#include "foundation/tables/Template/static_item_data.h"
#include "foundation/tables/Template/static_language_list.h"
#include "foundation/tables/Template/static_reward_data.h"
#include "foundation/tables/Template/static_upgrade_data.h"
#include "foundation/tables/Template/static_weapon_attribute.h"
#include "foundation/tables/tab_manager.h"

namespace game {
namespace {

using namespace Template;
using Keys = std::vector<int>;

class TabGetTest : public ::testing::Test {
 protected:
  // The reset sits in the constructor and not in SetUp, so that it runs before the constructor of
  // DnaLookups adds its rows.
  TabGetTest() { TabManager::Reset(); }
  ~TabGetTest() override { TabManager::Reset(); }

  /// Numbers the rows 1, 2, 3... as the files do.
  template <class Table, class Row>
  static void Fill(std::vector<Row> rows) {
    // Clearing first lets a second Fill replace the rows and start again at key 1.
    Table::Tables.Clear();
    for (Row& row : rows) {
      // Overwrites an OrderId set by the caller. The keys have no gaps, which the lookups that
      // walk up to the row count depend on.
      row.OrderId = Table::Tables.Count() + 1;
      Table::Tables.Add(row.OrderId, std::move(row));
    }
  }
};

TEST_F(TabGetTest, SingleKeyLookupsAnswerTheLowestMatchingKeyOrZero) {
  // "start" stands under keys 1 and 3 and the lower one must win. Case counts: "Start" is key 2,
  // and "START" is not found.
  Fill<static_language_list>(
      std::vector<static_language_list>{{.LanguageId = "start"}, {.LanguageId = "Start"}, {.LanguageId = "start"}});
  Fill<static_character_attribute>(std::vector<static_character_attribute>{{.CharacterId = "C005"}});
  Fill<static_item_data>(std::vector<static_item_data>{{.ItemId = 1}, {.ItemId = 2}, {.ItemId = 2}});
  // Both columns must match in one row: (2, 20) is row 2, while (3, 10) gives 0 because code 3
  // occurs only with character 20.
  Fill<static_upgrade_data>(std::vector<static_upgrade_data>{
      {.Code = 2, .CharacterId = 10}, {.Code = 2, .CharacterId = 20}, {.Code = 3, .CharacterId = 20}});
  // Level 2 has a single row, key 3, which is found without naming a sector; asking for sector 2
  // of that level gives 0.
  Fill<static_award_level>(
      std::vector<static_award_level>{{.Level = 1, .Sector = 1}, {.Level = 1, .Sector = 2}, {.Level = 2, .Sector = 1}});
  // The lookups run while this array is being built, so every Fill they need has to come before
  // it.
  const std::pair<int, int> cases[] = {
      {TabGet::Get_static_language_list_ORDERID("start"), 1},
      {TabGet::Get_static_language_list_ORDERID("Start"), 2},
      {TabGet::Get_static_language_list_ORDERID("START"), 0},
      {TabGet::Get_static_language_list_ORDERID(""), 0},
      {TabGet::Get_static_character_attribute_ORDERID("C005"), 1},
      {TabGet::Get_static_character_attribute_ORDERID("C5"), 0},
      {TabGet::Get_static_item_data_ORDERID(2), 2},
      {TabGet::Get_static_item_data_ORDERID(0), 0},
      {TabGet::Get_static_upgrade_data_ORDERID(2, 20), 2},
      {TabGet::Get_static_upgrade_data_ORDERID(3, 10), 0},
      {TabGet::Get_static_award_level_ORDERID(1, 2), 2},
      {TabGet::Get_static_award_level_ORDERID(2), 3},
      {TabGet::Get_static_award_level_ORDERID(2, 2), 0},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].first, cases[i].second) << i;
}

TEST_F(TabGetTest, AWeaponIsFoundByItsStarOneRowOnly) {
  // Row 1 has the right weapon but star 2, so the answer is row 3. With only a star 6 row, as in
  // the second Fill, the answer is 0.
  Fill<static_weapon_attribute>(std::vector<static_weapon_attribute>{
      {.Star = 2, .WeaponId = "W001"}, {.Star = 1, .WeaponId = "W002"}, {.Star = 1, .WeaponId = "W001"}});
  EXPECT_EQ(TabGet::Get_static_Weapon_attribute_ORDERID("W001"), 3);
  Fill<static_weapon_attribute>(std::vector<static_weapon_attribute>{{.Star = 6, .WeaponId = "W001"}});
  EXPECT_EQ(TabGet::Get_static_Weapon_attribute_ORDERID("W001"), 0);
}

TEST_F(TabGetTest, ListLookupsKeepAscendingKeysAndLeaveOutWhatFails) {
  Fill<static_artifact_data>(std::vector<static_artifact_data>{{.Id = "W001", .Level = 1, .UpgradeNum = "5"},
                                                               {.Id = "W001", .Level = 2, .UpgradeNum = ""},
                                                               {.Id = "F001", .Level = 1, .UpgradeNum = "5"},
                                                               {.Id = "W001", .Level = 3, .UpgradeNum = "9"},
                                                               {.Id = "W001", .Level = 4, .UpgradeNum = "9"}});
  // Level 3 is an upper limit here. Keys 1, 2 and 4 are W001 rows up to level 3, key 2 drops out
  // for its empty UpgradeNum, and key 5 is level 4.
  EXPECT_EQ(TabGet::Get_static_artifact_data_ORDERIDS("W001", 3), (Keys{1, 4}));
  EXPECT_EQ(TabGet::Get_static_artifact_data_ORDERIDS("W009", 3), Keys{});
  // The single lookup wants the exact level, so it gives key 4, the level 3 row.
  EXPECT_EQ(TabGet::Get_static_artifact_data_ORDERID("W001", 3), 4);
  EXPECT_EQ(TabGet::Get_static_artifact_data_ORDERID("F001"), 3);

  Fill<static_reward_data>(std::vector<static_reward_data>{{.RewardId = 5}, {.RewardId = 6}, {.RewardId = 5}});
  EXPECT_EQ(TabGet::Get_static_reward_data_ORDERIDs(5), (Keys{1, 3}));
  EXPECT_EQ(TabGet::Get_static_reward_data_ORDERIDs(7), Keys{});
}

TEST_F(TabGetTest, AnIndexFollowsTheTableWhenItChanges) {
  Fill<static_item_data>(std::vector<static_item_data>{{.ItemId = 4}});
  // This first lookup matters: anything it remembers about the rows must be dropped when the next
  // Fill moves item 4 from key 1 to key 2.
  EXPECT_EQ(TabGet::Get_static_item_data_ORDERID(4), 1);
  Fill<static_item_data>(std::vector<static_item_data>{{.ItemId = 3}, {.ItemId = 4}});
  EXPECT_EQ(TabGet::Get_static_item_data_ORDERID(4), 2);
  static_item_data::Tables.Clear();
  EXPECT_EQ(TabGet::Get_static_item_data_ORDERID(4), 0);
}

TEST_F(TabGetTest, AGapBelowTheRowCountIsAnEngineError) {
  // Two rows under keys 1 and 3: a count of 2 makes the lookup expect key 2, so it throws there
  // before it gets to the matching row 3.
  static_item_data::Tables.Add(1, {.OrderId = 1, .ItemId = 1});
  static_item_data::Tables.Add(3, {.OrderId = 3, .ItemId = 3});
  try {
    TabGet::Get_static_item_data_ORDERID(3);
    // Without this, a lookup that doesn't throw would pass the test.
    FAIL();
  } catch (const engine::Error& error) {
    EXPECT_STREQ(error.what(), "static_item_data表未包含ID2");
  }
}

/// Keys 1..200 are general talents of levels 1..100, two to a level; 241..261 are bands from level 5 in steps of 5.
class DnaLookups : public TabGetTest {
 protected:
  DnaLookups() {
    for (int key = 1; key <= 261; ++key) {
      // These keys stay empty on purpose. The talent lookups must not take the gap for an error,
      // as the item lookup above does.
      if (key > 200 && key < 241) continue;
      const bool band = key >= 241;
      // Key 5 gets id 50 and level (5 + 1) / 2 = 3; key 242 gets id 1242 and level 2 * 5 = 10.
      static_dna_data::Tables.Add(key, {.OrderId = key,
                                        .EvolveId = band ? 1000 + key : key * 10,
                                        .PlayerLevel = band ? (key - 240) * 5 : (key + 1) / 2,
                                        .Core = band ? 1 : 0});
    }
  }
};

TEST_F(DnaLookups, ReadExactlyTheirFixedRanges) {
  // Keys 5 and 6 both come to level 3, by (5 + 1) / 2 and by (6 + 1) / 2 rounded down.
  EXPECT_EQ(TabGet::Get_static_dna_data_ORDERIDS(3), (Keys{5, 6}));
  // Key 241 is level 5 too, but a band and beyond 200.
  EXPECT_EQ(TabGet::Get_static_dna_data_ORDERIDS(5), (Keys{9, 10}));
  // Id 2000 is 200 * 10, the last key of the first range; id 1241 below is the first key of the
  // second.
  EXPECT_EQ(TabGet::Get_static_dna_data_ORDERID(2000), 200);
  EXPECT_EQ(TabGet::Get_static_dna_data_ORDERID(1241), 241);
  EXPECT_EQ(TabGet::Get_static_dna_data_ORDERID(7), 0);
  // Key 262 lies one past the second range, so its id is not found although the row exists.
  static_dna_data::Tables.Add(262, {.OrderId = 262, .EvolveId = 9999});
  EXPECT_EQ(TabGet::Get_static_dna_data_ORDERID(9999), 0);
}

TEST_F(DnaLookups, FindTheBandOfALevel) {
  // Levels below 5 share the first band. Level 14 still belongs to the band that starts at 10, key
  // 242, and level 104 to the one that starts at 100, key 260. Level 105, where the last band
  // starts, answers 0.
  const std::pair<int, int> cases[] = {{1, 241}, {5, 241}, {6, 241}, {10, 242}, {14, 242}, {104, 260}, {105, 0}};
  for (const auto& [level, key] : cases) EXPECT_EQ(TabGet::DnaBandKey(level), key) << level;
  EXPECT_EQ(TabGet::GeneralDnaOrderIds(100), (Keys{199, 200}));
}

}  // namespace
}  // namespace game
