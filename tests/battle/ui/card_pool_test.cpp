// The card pools and one card's level: what a battle start offers, what a pick raises, and what leaves the pools
// as the hero fills up or tops out.
#include <gtest/gtest.h>

#include "../heroes/hero_fixture.h"
#include "battle/ui/card_item.h"
#include "battle/ui/card_look.h"
#include "battle/ui/card_pool_data.h"
#include "lvup_ids.h"

namespace game::testing {
namespace {

// The player's loadout and the card pools are static and outlive a test, so both are emptied
// before and after each one. InitList is left to the tests, because what the hero holds when it
// runs is part of what they check.
class CardPoolTest : public HeroTest {
 protected:
  void SetUp() override {
    HeroTest::SetUp();
    MakeHero(5);
    PlayerData::NowUseTreasure.clear();
    for (const char* id : {"W001", "W002", "F006"}) PlayerData::NowUseTreasure.push_back({.CharId = id});
    CardPoolData::ClearList();
  }
  void TearDown() override {
    CardPoolData::ClearList();
    PlayerData::NowUseTreasure.clear();
    HeroTest::TearDown();
  }
  // A new card is built for each pick, so Init reads the level held at that moment. Two picks of
  // "F006" therefore go 0 to 1 and 1 to 2.
  static void Pick(const std::string& id) {
    CardItem card;
    card.Init(id, 0, false);
    card.Lvup();
  }
};

TEST_F(CardPoolTest, AFreshStartOffersTheHeroWeaponAndTheLoadout) {
  CardPoolData::InitList();
  EXPECT_EQ(Ids(CardPoolData::LvupList), (std::vector<std::string>{"J005:1", "W001:0", "W002:0", "F006:0"}));
  EXPECT_EQ(Ids(CardPoolData::RewardList), (std::vector<std::string>{"J005:1"}));
  // InitList appends and does not replace: the four offers above become eight. That is why the
  // fixture clears the lists first.
  CardPoolData::InitList();
  EXPECT_EQ(CardPoolData::LvupList.size(), 8u) << "a second fill without clearing doubles every entry";
  CardPoolData::Add(3, LvupItem("W003", 0, 0));
  EXPECT_EQ(CardPoolData::LvupList.size(), 8u);
}

TEST_F(CardPoolTest, AFirstBuffPickMakesSeparateRecords) {
  CardPoolData::InitList();
  Pick("F006");
  ASSERT_EQ(heroes->HeroBuffs.size(), 1u);
  EXPECT_EQ(heroes->HeroBuffs[0].Lv, 1);
  EXPECT_EQ(Ids(CardPoolData::RewardList), (std::vector<std::string>{"J005:1", "F006:1"}));
  // Index 3 is "F006" by the fill order checked in the first test. The held buff, the offer and
  // the wheel entry must each rise by one; if they shared one record, a single pick could raise it
  // several times.
  EXPECT_EQ(CardPoolData::LvupList[3].Lv, 1);
  Pick("F006");
  EXPECT_EQ(heroes->HeroBuffs[0].Lv, 2) << "a held buff rises once per pick";
}

TEST_F(CardPoolTest, AResumedBattleRaisesAWeaponOneLevelPerPick) {
  // The weapon is held at level 3 before the pools are filled, as after a resume. The pick must
  // raise that same record to 4 and keep its 120 damage, not start a new one.
  heroes->HeroWeapons.emplace_back("W001", 3, 120);
  CardPoolData::InitList();
  Pick("W001");
  EXPECT_EQ(card_look::First(heroes->HeroWeapons, "W001")->Lv, 4);
  EXPECT_EQ(card_look::First(heroes->HeroWeapons, "W001")->TotalDmg, 120);
}

TEST_F(CardPoolTest, TopLevelsAndAFullHandLeaveThePools) {
  CardPoolData::InitList();
  // Level 4 is one below the top, so a single pick reaches 5. The pools were filled before the
  // buff was held, so its wheel entry has to be added by hand for its removal to be seen.
  heroes->HeroBuffs.emplace_back("F006", 4, 0);
  CardPoolData::RewardList.push_back(heroes->HeroBuffs.back());
  Pick("F006");
  EXPECT_EQ(card_look::First(heroes->HeroBuffs, "F006")->Lv, 5);
  EXPECT_FALSE(card_look::First(CardPoolData::LvupList, "F006"));
  EXPECT_FALSE(card_look::First(CardPoolData::RewardList, "F006"));

  // An evolution card tops the weapon out; a plain level card at 5 stays.
  heroes->HeroWeapons.emplace_back("W001", 5, 0);
  CardPoolData::RewardList.push_back(heroes->HeroWeapons.back());
  CardItem evolution;
  evolution.Init("W001", 0, false);
  EXPECT_EQ(evolution.Kind(), CardItem::kEvolution);
  evolution.Lvup();
  EXPECT_FALSE(card_look::First(CardPoolData::LvupList, "W001"));
  EXPECT_FALSE(card_look::First(CardPoolData::RewardList, "W001"));

  // The sixth weapon: offers of weapons not held go, held ones stay.
  for (const char* id : {"W003", "W004", "W006"}) heroes->HeroWeapons.emplace_back(id, 1, 0);
  // "W010" is the offer that has to go: without an unheld weapon in the list, the loop below would
  // have nothing to catch. W001 and the three added above make four and the pick of W002 five, so
  // the six asserted include one weapon held from the start.
  CardPoolData::LvupList.emplace_back("W010", 0, 0);
  Pick("W002");
  ASSERT_EQ(heroes->HeroWeapons.size(), 6u);
  for (const LvupItem& offer : CardPoolData::LvupList) {
    if (card_look::IsWeapon(offer.WeaponID)) {
      EXPECT_TRUE(card_look::First(heroes->HeroWeapons, offer.WeaponID)) << offer.WeaponID;
    }
  }
  EXPECT_TRUE(card_look::First(CardPoolData::LvupList, "W002"));
  EXPECT_FALSE(card_look::First(CardPoolData::LvupList, "W010"));
}

}  // namespace
}  // namespace game::testing
