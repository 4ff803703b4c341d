/*
 * Checks the merge rules as plain functions on small hand-made inventories, with no scene or
 * server. The fixture fills the static formula table, Make turns short item descriptions into
 * backpack items with ids from 1, and each test passes those to the rules and compares the result.
 * The dots are written into the items themselves by SetSynRedDot, so it has to run before the
 * flags or AnyDot are looked at. The other tests cover the locks on cards, the order of the grid
 * and the steps between qualities.
 */
#include "lobby/collection/merge_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/tables/Template/static_combine_formula.h"
#include "foundation/tables/tab_manager.h"

namespace game {
namespace {

using merge_rules::Items;
using Q = QualityType;

constexpr EquipType kNecklace = EquipType::Necklace;
constexpr EquipType kGloves = EquipType::Gloves;

/// The merge table as the game ships it: copies for whole tiers below 40 and for second sub-grades, any piece of the
/// slot for the rest; two materials below 30.
class MergeRulesTest : public ::testing::Test {
 protected:
  // The table is static, so it is emptied before it is filled; rows left by another test would
  // otherwise mix with these. The destructor empties it again.
  MergeRulesTest() {
    TabManager::Reset();
    using Template::static_combine_formula;
    const int rows[][3] = {{10, 1, 2}, {20, 1, 2}, {30, 1, 1}, {40, 2, 1}, {41, 2, 1}, {42, 1, 1},
                           {50, 2, 1}, {51, 2, 1}, {52, 1, 1}, {60, 2, 1}, {61, 2, 1}, {62, 1, 1}};
    for (const auto& [quality, type, count] : rows) {
      // The key is taken before the row is added, so keys run 1, 2, 3 without gaps.
      const int key = static_combine_formula::Tables.Count() + 1;
      static_combine_formula::Tables.Add(key,
                                         {.OrderId = key, .QualityId = quality, .CostType = type, .CostNum = count});
    }
  }
  ~MergeRulesTest() override { TabManager::Reset(); }

  struct Item {
    std::string name;
    Q quality;
    EquipType slot = kNecklace;
  };
  /// Ids 1, 2, 3... in the order given.
  static Items Make(const std::vector<Item>& items) {
    Items made;
    for (const Item& item : items) {
      made.push_back(std::make_shared<BackpackItemData>(static_cast<int>(made.size()) + 1, item.name, 1, 1,
                                                        BackpackItemType::Equip, item.slot, item.quality, 1));
    }
    return made;
  }
};

TEST_F(MergeRulesTest, RedDotsAndTheOneClickButtonFollowTheTableOfTheMain) {
  struct Case {
    const char* what;
    std::vector<Item> items;
    // One flag per item, in the order of the items. In the second case each G202 finds one other
    // copy where two are needed, so neither gets a dot.
    std::vector<bool> dots;
    bool oneClick;
  };
  const Case cases[] = {
      {"two copies of a common piece",
       {{"G201", Q::Common}, {"G201", Q::Common}, {"G201", Q::Common}},
       {true, true, true},
       true},
      {"copies must be of the same piece",
       {{"G201", Q::Common}, {"G202", Q::Common}, {"G202", Q::Common}},
       {false, false, false},
       false},
      {"a first sub-grade takes any whole piece of its slot, but not by one click",
       {{"G201", Q::Outstanding_1}, {"G202", Q::Outstanding}},
       {true, false},
       false},
      {"a second sub-grade takes two whole copies of its tier: no dot, but one click",
       {{"G201", Q::Outstanding_2}, {"G201", Q::Outstanding}, {"G201", Q::Outstanding}},
       {false, true, true},
       true},
      {"sub-grades are never materials: the whole piece finds none",
       {{"G201", Q::Outstanding}, {"G201", Q::Outstanding_1}, {"G202", Q::Outstanding_1}},
       {false, true, true},
       false},
      {"a whole tier of another slot is no material",
       {{"G201", Q::Epic}, {"G301", Q::Epic, kGloves}},
       {false, false},
       false},
      {"one item alone", {{"G201", Q::Common}}, {false}, false},
      {"the top quality merges no further",
       {{"G201", Q::Legend_2}, {"G201", Q::Legend}, {"G201", Q::Legend}},
       {false, true, true},
       false},
  };
  for (const Case& c : cases) {
    // Built anew for each case, as the dots are stored in the items and would carry over.
    const Items items = Make(c.items);
    merge_rules::SetSynRedDot(items);
    for (std::size_t i = 0; i < items.size(); ++i) EXPECT_EQ(items[i]->IsCanSyn, c.dots[i]) << c.what << ", item " << i;
    EXPECT_EQ(merge_rules::CanOnceSyn(items), c.oneClick) << c.what;
    EXPECT_EQ(merge_rules::AnyDot(items), std::ranges::count(c.dots, true) > 0) << c.what;
  }
}

TEST_F(MergeRulesTest, OnlyPiecesOfTheMainsSlotTierAndNameAreFreeMaterials) {
  // The grid may show another slot's pieces under a filter: they stay locked.
  struct Case {
    const char* what;
    Item main;
    Item card;
    // Being worn is passed in separately, as the item descriptions do not hold it. It locks a card
    // that would otherwise fit.
    bool inUse;
    bool locked;
  };
  const Case cases[] = {
      {"another piece of the slot and quality", {"G201", Q::Outstanding}, {"G202", Q::Outstanding}, false, false},
      {"a piece of another slot", {"G201", Q::Outstanding}, {"G301", Q::Outstanding, kGloves}, false, true},
      {"a sub-grade", {"G201", Q::Outstanding}, {"G202", Q::Outstanding_1}, false, true},
      {"another tier", {"G201", Q::Outstanding}, {"G202", Q::Excellent}, false, true},
      {"a worn piece", {"G201", Q::Outstanding}, {"G202", Q::Outstanding}, true, true},
      {"a whole copy for a second sub-grade", {"G201", Q::Outstanding_2}, {"G201", Q::Outstanding}, false, false},
      {"another piece for a second sub-grade", {"G201", Q::Outstanding_2}, {"G202", Q::Outstanding}, false, true},
  };
  for (const Case& c : cases) {
    // The main is item 0 and the card item 1. The card's slot is the necklace unless the case
    // names another.
    const Items items = Make({c.main, c.card});
    EXPECT_EQ(merge_rules::IsLockedFor(*items[0], *items[1], c.inUse), c.locked) << c.what;
    // Passing the main as its own card with inUse set shows that the check for the main comes
    // before the one for worn pieces.
    EXPECT_FALSE(merge_rules::IsLockedFor(*items[0], *items[0], true)) << "the main itself, worn: " << c.what;
  }
}

TEST_F(MergeRulesTest, TheGridPutsTheCandidatesFirstAndLeavesOutOtherPiecesOfTheMainsQuality) {
  const Items items = Make({{"G202", Q::Outstanding_1},
                            {"G201", Q::Outstanding_1},
                            {"G203", Q::Outstanding},
                            {"G204", Q::Excellent},
                            {"G205", Q::Outstanding}});
  const Items sorted = merge_rules::ListSort(items, *items[1]);
  std::vector<int> ids;
  for (const auto& entry : sorted) ids.push_back(entry->ItemId);
  // Item 2 is the main. The whole pieces 3 and 5 come first in their given order, then the main,
  // then item 4 of a lower tier. Item 1 shares the main's sub-grade without being the main, so it
  // is dropped.
  EXPECT_EQ(ids, (std::vector<int>{3, 5, 2, 4}));
}

TEST_F(MergeRulesTest, TheLadderClimbsThroughTheSubGradesAndStopsAtTheTop) {
  EXPECT_EQ(merge_rules::NextQuality(Q::Excellent), Q::Outstanding);
  EXPECT_EQ(merge_rules::NextQuality(Q::Outstanding_2), Q::Epic);
  // The top returns itself rather than a value past the end, so callers can tell that no step is
  // left by comparing the two.
  EXPECT_EQ(merge_rules::NextQuality(Q::Legend_2), Q::Legend_2);
  EXPECT_EQ(merge_rules::MaterialQuality(Q::Epic_2), Q::Epic);
}

}  // namespace
}  // namespace game
