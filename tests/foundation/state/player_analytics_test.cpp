/*
 * Checks the text of the analytics events that PlayerData sends for rewards and spending, and the
 * hero description it keeps for reports. The fixture supplies a reason row, a level and a coin
 * balance, and these reappear in the events. The tests compare the complete event list, so a
 * surplus event or a changed order fails as well as a wrong field.
 */
#include <gtest/gtest.h>

#include "foundation/state/state_fixture.h"
#include "foundation/tables/Template/static_reason_list.h"
#include "lobby/collection/role_item.h"

namespace game {
namespace {

class ReportTest : public testing::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    // The caller passes reason 5, and the row turns it into one id per kind of gain. Coins report
    // 10005 and items 40005, so a mixed-up column is visible.
    Template::static_reason_list::Tables.Add(
        5, {.OrderId = 5, .GoldId = 10005, .DiamondId = 20005, .EnergyId = 30005, .ItemId = 40005});
    GameData::level_int = 7;
    PlayerData::Coin = 1100;
  }
};

TEST_F(ReportTest, ARewardReportsEachGainInItsOrder) {
  // The negative diamond count yields no event. The balances are reported as they stand: 100 coins
  // gained leaves 1100, and two resurrection coins leave 4, so the gain is not added a second
  // time.
  account::Reward reward{.gold = 100, .diamond = -3, .resurrection = 2, .blackSheepKey = 1};
  reward.backpack =
      std::vector<account::Backpack>{{.itemId = "C005", .type = 1, .quality = 50},
                                     {.itemId = "P4", .type = 3, .subtype = 4, .quality = 20, .amount = 12},
                                     {.itemId = "E1", .type = 4, .amount = 3},
                                     {.itemId = "X", .type = 9}};
  PlayerData::PropsData->CuirassDrawings = 10;
  PlayerData::PropsData->ResurrectionCoin = 4;
  PlayerData::AnalysisGet(reward, 5);
  EXPECT_EQ(Events(),
            (std::vector<std::string>{
                "gt_get_res: level_int=7 res_type=coin method=10005 item_id=3 res_num=100 res_left=1100",
                "item_get: level_int=7 item_type=1 item_id=11 item_quality=30 num=2 after_num=4 reason=40005",
                "item_get: level_int=7 item_type=1 item_id=13 item_quality=40 num=1 after_num=0 reason=40005",
                "item_get: level_int=7 item_type=3 item_id=C005 item_quality=50 num=1 after_num=1 reason=40005",
                "item_get: level_int=7 item_type=1 item_id=P4 item_quality=20 num=2 after_num=12 reason=40005",
                "item_get: level_int=7 item_type=1 item_id=E1 item_quality=0 num=3 after_num=3 reason=40005"}));
}

TEST_F(ReportTest, AnEmptyItemIdIsLeftOutAndAnAbsentListReportsNothing) {
  PlayerData::UseGetGameCoin("gt_cost_res", "gem", "9", "", "5", "15");
  // A null reward must be accepted and add no event, so the list below still holds just the
  // spending.
  PlayerData::AnalysisGet(nullptr, 5);
  EXPECT_EQ(Events(), std::vector<std::string>{"gt_cost_res: level_int=7 res_type=gem method=9 res_num=5 res_left=15"});
}

TEST_F(ReportTest, TheBattleStillKnowsTheHeroAfterTheLobbyHasGone) {
  EXPECT_EQ(PlayerData::NowRoleList(), "C014_Common_1");
  auto& card = engine::Object::Create("Card").Add<RoleItem>();
  card.CharId = "C005";
  card.QualityType = QualityType::Epic_1;
  card.Level = 12;
  PlayerData::SetNowUseRoleItem(&card);
  EXPECT_EQ(PlayerData::NowRoleList(), "C005_Epic_1_12");
  // The description has to outlast the card, as the battle reports the hero after the lobby's
  // objects are gone.
  card.object().Destroy();
  EXPECT_EQ(PlayerData::NowRoleList(), "C005_Epic_1_12");
}

}  // namespace
}  // namespace game
