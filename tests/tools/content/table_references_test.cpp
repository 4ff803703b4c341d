/*
 * Checks that compiled game tables refer to rows that exist in one another. Good writes a small
 * set of tables whose references all hold, and the tests then overwrite one or two of those tables
 * and compile the whole set again. Because a replaced table is still read together with the
 * untouched ones, a fault can be traced to the row that was changed. Sources and output live in
 * StageFixture's temporary folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/core/strings.h"
#include "foundation/tables/table_registry.h"
#include "tools/content/stage_fixture.h"

namespace content {
namespace {

class TableReferences : public StageFixture {
 protected:
  // The tables lean on each other: weapon J001 names buff F001 in its Formula, and that buff names
  // J001 back. The hero points to weapon 1 and to skills 1 and 2001, the reward to hero C001, and
  // the product to reward 7. Change a key here and the rows that name it must follow.
  void Good() {
    // The second row has nothing but its OrderId and must still compile, so a row without any text
    // is no fault.
    WriteTable("static_language_list",
               {{{"OrderId", "1"}, {"LanguageId", "hero"}, {"Zh", "英雄"}, {"En", "Hero"}}, {{"OrderId", "2"}}});
    // The star 6 row comes straight after the star 1 row of the same WeaponId, an order that the
    // last test breaks. Its Formula is left empty, which names nothing.
    WriteTable("static_weapon_attribute", {{{"OrderId", "1"},
                                            {"Star", "1"},
                                            {"WeaponId", "J001"},
                                            {"Name", "hero"},
                                            {"Desc", "hero"},
                                            {"LvUpDesc", "hero"},
                                            {"Formula", "F001"}},
                                           {{"OrderId", "2"},
                                            {"Star", "6"},
                                            {"WeaponId", "J001"},
                                            {"Name", "hero"},
                                            {"Desc", "hero"},
                                            {"LvUpDesc", "hero"}}});
    WriteTable("static_buff_data",
               {{{"OrderId", "1"}, {"WeaponId", "F001"}, {"Name", "hero"}, {"Desc", "hero"}, {"Formula", "J001"}}});
    // The keys jump from 1 to 2001, which this table allows.
    WriteTable("static_gearskill_data",
               {{{"OrderId", "1"}, {"SkillDesc", "hero"}}, {{"OrderId", "2001"}, {"SkillDesc", "hero"}}});
    // RedSkill 0 and the skill columns left empty both mean that no skill is named, so neither is
    // looked up as a key.
    WriteTable("static_character_attribute", {{{"OrderId", "1"},
                                               {"CharacterId", "C001"},
                                               {"Name", "hero"},
                                               {"Weapon", "1"},
                                               {"Skill", "1"},
                                               {"GreenSkill", "2001"},
                                               {"RedSkill", "0"}}});
    WriteTable("static_reward_data", {{{"OrderId", "1"}, {"RewardId", "7"}, {"ItemType", "3"}, {"ItemId", "C001"}}});
    // The reward holds a hero, so CostId 2 passes as a price in gems; a case below shows 3 being
    // refused.
    WriteTable("static_product_data", {{{"OrderId", "1"}, {"ProductName", "hero"}, {"Reward", "7"}, {"CostId", "2"}}});
  }
};

TEST_F(TableReferences, TablesThatNameWhatExistsCompile) {
  Good();
  EXPECT_EQ(Run("tables", CompileTables), std::vector<std::string>{});
}

TEST_F(TableReferences, ARowThatNamesWhatNoTableHoldsIsRefused) {
  // Replacement rows keep the keys that other tables name, such as C001, F001 and RewardId 7.
  // Otherwise a case would report a second fault from a table it never touched. In J001|W009 the
  // parts are checked one by one, and since J001 exists only W009 is reported. Name Hero fails
  // against hero because case counts.
  const struct {
    std::string_view table;
    std::map<std::string, std::string> row;
    std::string fault;
  } cases[] = {
      {"static_character_attribute",
       {{"OrderId", "1"}, {"CharacterId", "C001"}, {"Name", "hero"}, {"Weapon", "3"}, {"Skill", "1"}},
       "static_character_attribute.csv:2: Weapon 3 is no OrderId of static_weapon_attribute"},
      {"static_character_attribute",
       {{"OrderId", "1"}, {"CharacterId", "C001"}, {"Name", "Hero"}, {"Weapon", "1"}, {"Skill", "1"}},
       "static_character_attribute.csv:2: Name Hero is no LanguageId of static_language_list"},
      {"static_character_attribute",
       {{"OrderId", "1"}, {"CharacterId", "C001"}, {"Name", "hero"}, {"Weapon", "1"}, {"GoldSkill", "2002"}},
       "static_character_attribute.csv:2: GoldSkill 2002 is no OrderId of static_gearskill_data"},
      {"static_buff_data",
       {{"OrderId", "1"}, {"WeaponId", "F001"}, {"Name", "hero"}, {"Desc", "hero"}, {"Formula", "J001|W009"}},
       "static_buff_data.csv:2: Formula W009 is no WeaponId of static_weapon_attribute"},
      {"static_reward_data",
       {{"OrderId", "1"}, {"RewardId", "7"}, {"ItemType", "3"}, {"ItemId", "C002"}},
       "static_reward_data.csv:2: ItemId C002 is no CharacterId of static_character_attribute"},
      {"static_reward_data",
       {{"OrderId", "1"}, {"RewardId", "7"}, {"ItemType", "4"}, {"ItemId", "1"}},
       "static_reward_data.csv:2: ItemType 4 is none of"},
      {"static_product_data",
       {{"OrderId", "1"}, {"ProductName", "hero"}, {"Reward", "7"}, {"CostId", "3"}},
       "static_product_data.csv:2: a hero or an equipment piece must be priced in gems"},
      {"static_product_data",
       {{"OrderId", "1"}, {"ProductName", "hero"}, {"Reward", "8"}, {"CostId", "2"}},
       "static_product_data.csv:2: Reward 8 is no RewardId of static_reward_data"},
      {"static_language_list",
       {{"OrderId", "1"}, {"LanguageId", "hero"}, {"Zh", "英雄"}},
       "static_language_list.csv:2: the text hero lacks its English or its Chinese"},
  };
  for (const auto& [table, row, fault] : cases) {
    std::filesystem::remove_all(root);
    // Good must come first: WriteTable replaces the whole file, so the other way round would wipe
    // out the bad row.
    Good();
    WriteTable(table, {row});
    const std::vector<std::string> faults = Run("tables", CompileTables);
    ASSERT_EQ(faults.size(), 1u) << fault;
    // Some expected texts stop early, as in "is none of", so just the beginning is compared.
    EXPECT_TRUE(faults[0].starts_with("content/tables/" + fault)) << faults[0];
  }
}

TEST_F(TableReferences, AnEvolvedWeaponFollowsItsFirstRowAndSkillKeysMaySkip) {
  Good();
  WriteTable("static_weapon_attribute", {{{"OrderId", "1"},
                                          {"Star", "6"},
                                          {"WeaponId", "J001"},
                                          {"Name", "hero"},
                                          {"Desc", "hero"},
                                          {"LvUpDesc", "hero"}}});
  // 2001 may open the table, but 7 after it goes backwards. The message proposes 2002, the key
  // after 2001.
  WriteTable("static_gearskill_data",
             {{{"OrderId", "2001"}, {"SkillDesc", "hero"}}, {{"OrderId", "7"}, {"SkillDesc", "hero"}}});
  const std::vector<std::string> faults = Run("tables", CompileTables);
  // Dropping skill 1 also breaks the hero row that Good wrote, so further faults may appear. The
  // two wanted ones are therefore searched for anywhere in the list, without counting it.
  const auto has = [&](std::string_view text) {
    return std::ranges::any_of(faults, [&](const std::string& fault) { return fault.find(text) != fault.npos; });
  };
  EXPECT_TRUE(has("static_weapon_attribute.csv:2: an evolved weapon row must directly follow its star 1 row"));
  EXPECT_TRUE(has("static_gearskill_data.csv:3: the key 7 is out of turn: keys rise and this one should be 2002"));
}

}  // namespace
}  // namespace content
