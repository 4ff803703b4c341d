/*
 * Checks how a login answer turns into the player state and how reward and drawing counters add
 * up. LoginTest fills the tables and a login body in SetUp, Enter hands that body to
 * AccountManager and runs GameEntry::Entry, and the tests then read the static PlayerData fields,
 * the backpack and the preferences. Store, month card and artifact answers have to sit in
 * AccountManager before Enter is called. The last two tests need no fixture, since they work on a
 * local PropsData and on plain Reward values.
 */
#include "foundation/state/player_data.h"

#include <gtest/gtest.h>

#include "foundation/state/game_entry.h"
#include "foundation/state/reward_processe_data.h"
#include "foundation/state/state_fixture.h"
#include "foundation/tables/Template/static_account_level.h"
#include "foundation/tables/Template/static_artifact_data.h"
#include "foundation/tables/Template/static_character_attribute.h"

namespace game {
namespace {

class LoginTest : public testing::StateTest {
 protected:
  // The base SetUp has to run first: it resets the tables and AccountManager, so rows added before
  // it would be lost.
  void SetUp() override {
    StateTest::SetUp();
    // Level 3 is the account level of the login body, so totalExp must come out as this row's
    // AccountExp, 90.
    Template::static_account_level::Tables.Add(3, {.OrderId = 3, .AccountLv = 3, .AccountExp = 90});
    Template::static_character_attribute::Tables.Add(1, {.OrderId = 1, .CharacterId = "C001"});
    // The keys differ from the digits in the ids, so a test can tell a stored row key from an id:
    // C005 sits under 2.
    Template::static_character_attribute::Tables.Add(2, {.OrderId = 2, .CharacterId = "C005"});
    Template::static_artifact_data::Tables.Add(1, {.OrderId = 1, .Id = "W002", .Level = 1});
    Template::static_artifact_data::Tables.Add(2, {.OrderId = 2, .Id = "F004", .Level = 1});
    account::LoginGameData gameData{.lv = 3, .exp = 12, .level = 4, .resurrection = 2};
    gameData.talent = account::Talent{.gene = 30};
    // Rows 2 and 3 are stock and end up in PropsData counters; rows 1, 4 and 5 become items. Both
    // heroes carry status 2, so their order decides which one is in use.
    gameData.backpack = std::vector<account::Backpack>{
        {.id = 1, .itemId = "C001", .type = 1, .subtype = 1, .quality = 10, .lv = 1, .amount = 1, .status = 2},
        {.id = 2, .itemId = "P2", .type = 3, .subtype = 4, .amount = 6},
        {.id = 3, .itemId = "E1", .type = 4, .amount = 9},
        {.id = 4, .itemId = "C005", .type = 1, .subtype = 1, .quality = 50, .lv = 7, .amount = 1, .status = 2},
        {.id = 5, .itemId = "G7", .type = 7, .subtype = 3}};
    login.wallet = account::Wallet{.curGold = 100, .curDiamond = 20, .curEnergy = 30};
    login.gameData = gameData;
    login.user = account::User{.noviceGuide = std::vector<std::string>{"guide_shop", "guide_unknown"}};
  }
  // Copies the login body at the time of the call, so a test must change `login` before it calls
  // this.
  void Enter() {
    AccountManager::Instance().LoginData = account::LoginData{.body = login};
    GameEntry::Entry(engine::Action::Unowned([this] { ++entered; }));
  }

  account::LoginBody login;
  int entered = 0;
};

TEST_F(LoginTest, BuildsTheAccountFromTheKeptAnswers) {
  AccountManager::Instance().StoreData = account::StoreData{.body = account::StoreBody{.store = account::Store{4, 5}}};
  AccountManager::Instance().MonthCardData =
      account::MonthCardData{.body = account::MonthCardBody{.monthCard = account::MonthCard{.monthCardPro = 1}}};
  // W003 has status 0 and is left out of NowUseTreasure, which therefore holds two entries.
  AccountManager::Instance().ArtifactData =
      account::ArtifactData{.body = account::ArtifactBody{
                                .artifact = std::vector<account::Artifact>{{.id = "W002", .level = 1, .status = 1},
                                                                           {.id = "F004", .level = 1, .status = 1},
                                                                           {.id = "W003", .level = 1, .status = 0}}}};
  Enter();
  EXPECT_EQ(entered, 1);
  const PlayerData& player = *GameData::PlayerData;
  EXPECT_EQ(PlayerData::Coin, 100);
  EXPECT_EQ(PlayerData::totalExp, 90);
  EXPECT_EQ(PlayerData::LockLevelCount, 4);
  EXPECT_EQ(PlayerData::MonthCardPro, 1);
  EXPECT_EQ(PlayerData::PropsData->CuirassDrawings, 6);
  EXPECT_EQ(PlayerData::PropsData->ExpBottle, 9);
  EXPECT_EQ(PlayerData::PropsData->AriesChestKey, 4);
  EXPECT_EQ(PlayerData::PropsData->BlackChestKey, 5);
  EXPECT_EQ(PlayerData::PropsData->ResurrectionCoin, 2);
  EXPECT_EQ(PlayerData::PropsData->Gene, 30);
  // Stock entries are no items; every other type is, even an unknown one.
  ASSERT_EQ(player.backpackItemDatas.size(), 3u);
  // Items keep the order of the login rows: ids 1, 4 and 5 land at indexes 0, 1 and 2.
  EXPECT_EQ(player.backpackItemDatas[2]->NameId, "G7");
  EXPECT_EQ(player.GetBackpackItem(4)->QualityType, QualityType::Epic);
  // The argument is the row id of the login answer, not an index; id 2 was stock, so there is no
  // item for it.
  EXPECT_EQ(player.GetBackpackItem(2), nullptr);
  // The later hero in use wins.
  EXPECT_EQ(PlayerData::NowUseRoleItemId, 4);
  EXPECT_EQ(PlayerData::NowUseRoleCharId, "C005");
  // HERO holds the key of the C005 row in the character table, not the id of the backpack row,
  // which is 4.
  EXPECT_EQ(platform::preferences::GetInt("HERO"), 2);
  EXPECT_EQ(*PlayerData::NoviceGuide.Find("guide_shop"), 1);
  // The unknown guide name from the login adds no entry.
  EXPECT_EQ(PlayerData::NoviceGuide.Count(), 12);
  ASSERT_EQ(PlayerData::NowUseTreasure.size(), 2u);
  // Id is the artifact table's row key, 2 for F004. Type tells the W artifact (1) from the F
  // artifact (2).
  EXPECT_EQ(PlayerData::NowUseTreasure[1].Id, 2);
  EXPECT_EQ(PlayerData::NowUseTreasure[1].Type, 2);
  EXPECT_EQ(PlayerData::NowUseTreasure[0].Type, 1);
}

TEST_F(LoginTest, MissingAnswersCountAsEmpty) {
  (*login.gameData->backpack)[3].itemId = "C099";
  Enter();
  // C099 has no row in the character table. The default of -1 shows that 0 was really written and
  // the key is not just absent.
  EXPECT_EQ(platform::preferences::GetInt("HERO", -1), 0);
  EXPECT_TRUE(PlayerData::NowUseTreasure.empty());
  EXPECT_EQ(PlayerData::MonthCardLitter, 0);
  EXPECT_EQ(PlayerData::PropsData->AriesChestKey, 0);
}

TEST(PropsDataTest, CountersMoveByTheSignedChange) {
  PropsData props;
  int raised = 0;
  props.ActionUpdataDrawings.Add(engine::Action::Unowned([&] { ++raised; }));
  // Each change raises the action, whatever the kind; kind 6 is the ShoesDrawings counter.
  props.changeDrawings(1, 5);
  props.changeDrawings(6, 2);
  EXPECT_EQ(raised, 2);
  EXPECT_EQ(props.ShoesDrawings, 2);
  EXPECT_EQ(props.GetDrawingsNumber(1), 0);
  EXPECT_EQ(props.GetDrawingsNumber(6), 2);
  // The counter is not held at zero: 0 - 3 gives -3, while ChangeExpBottleValue keeps the size of
  // the change without its sign.
  props.changeExpBottle(-3);
  EXPECT_EQ(props.ExpBottle, -3);
  EXPECT_EQ(props.ChangeExpBottleValue, 3);
}

TEST(RewardProcesseDataTest, SumsAmountsAndJoinsItems) {
  const account::Reward none = RewardProcesseData::GetAllReward({});
  EXPECT_EQ(none.gold, 0);
  // Even without rewards the joined backpack is present and empty, so a caller can dereference it.
  ASSERT_TRUE(none.backpack);
  EXPECT_TRUE(none.backpack->empty());
  account::Reward first{.gold = 5, .gene = 1};
  first.backpack = std::vector<account::Backpack>{{.id = 1}};
  account::Reward second{.gold = 7, .blackSheepKey = 2};
  second.backpack = std::vector<account::Backpack>{{.id = 2}, {.id = 3}};
  // The middle reward is all defaults and adds nothing. Gold is 5 + 0 + 7 = 12, and the items are
  // joined in argument order, which puts id 3 at index 2.
  const account::Reward all = RewardProcesseData::GetAllReward({first, {}, second});
  EXPECT_EQ(all.gold, 12);
  EXPECT_EQ(all.gene, 1);
  EXPECT_EQ(all.blackSheepKey, 2);
  ASSERT_EQ(all.backpack->size(), 3u);
  EXPECT_EQ((*all.backpack)[2].id, 3);
}

}  // namespace
}  // namespace game
