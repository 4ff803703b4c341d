// The detail panels from their templates on a new account of the real local server: the quality unlocks the skill
// rows slot by slot and shows its sub-grade, a slot without a skill has no row and is never looked up, a purchase
// short of gems opens the shortage tip with the gems missing instead of asking the server, and an upgrade moves the
// material stock by what its answer says.
#include <gtest/gtest.h>

#include <fmt/core.h>

#include <algorithm>

#include "engine/scene/instantiate.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "foundation/state/player_data.h"
#include "foundation/state/props_data.h"
#include "foundation/tables/Template/static_character_upgrade.h"
#include "foundation/tables/Template/static_gear_data.h"
#include "foundation/tables/Template/static_product_data.h"
#include "lobby/collection/equip_info_panel.h"
#include "lobby/collection/equip_item.h"
#include "lobby/collection/lobby_pictures.h"
#include "lobby/collection/role_info_panel.h"
#include "lobby/collection/role_item.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby/shop_tasks/shop/buy_tip_panel.h"
#include "server/live_server_fixture.h"

namespace game {
namespace {

using Template::static_gear_data;

// Builds a bare lobby with the two panels and one gear card on the live server's account; the
// tests drive a panel by handing it a card in OpenPanel. The gear table is static and outlives a
// test, so the fixture keeps a copy and puts it back.
class ItemInfoPanelTest : public server::testing::LiveServerTest {
 protected:
  void SetUp() override {
    LiveServerTest::SetUp();
    // The account's Init has to come through before InitPlayerData runs. A failed assertion leaves
    // SetUp here: the test body is skipped, but TearDown still runs.
    ASSERT_TRUE(Taken([](AccountManager& a, engine::Action d) { a.Init(d); }));
    GameData::PlayerData->InitPlayerData();
    testing::MakeLobbyPictures();
    lobby = &engine::Object::Create("Lobby", canvas).Add<LobbyUIController>();
    lobby->EventSystem = engine::scenes::Find("EventSystem");
    Frames(1);
    panel = &engine::Instantiate("Lobby/EquipInfoPanel", &lobby->object()).Require<EquipInfoPanel>();
    tip = &engine::Instantiate("Lobby/BuyTipPanel", &lobby->object()).Require<BuyTipPanel>();
    card = &engine::Instantiate("Lobby/EquipCard", canvas).Require<EquipItem>();
  }
  void TearDown() override {
    // The rows go back whether or not the test changed them. Moving out of the copy does not
    // matter, since each test gets a new fixture object.
    static_gear_data::Tables.Replace(std::move(savedGear));
    LiveServerTest::TearDown();
  }

  /// The first piece with five skills, its blue one taken away.
  std::string PieceWithoutBlueSkill() {
    // Copied before Clear, because the loop rebuilds the table from this copy. The result is the
    // changed piece's WeaponId, or an empty string when no row has all five skills; callers must
    // check for that.
    savedGear = static_gear_data::Tables;
    std::string chosen;
    static_gear_data::Tables.Clear();
    // Each row is taken by value: zeroing BlueSkill must not reach savedGear, or TearDown would
    // restore the changed piece. Once chosen is set, no further row is changed.
    for (static_gear_data row : savedGear) {
      if (chosen.empty() && row.GreenSkill && row.BlueSkill && row.PurpleSkill && row.GoldSkill && row.RedSkill) {
        chosen = row.WeaponId;
        row.BlueSkill = 0;
      }
      static_gear_data::Tables.Add(row.OrderId, row);
    }
    return chosen;
  }
  // Slots count from 0 and the row objects from 1, so slot 1, the blue skill, is Row2.
  engine::Object& Row(int slot) const {
    return panel->object().GetChild(fmt::format("Body/Skills/skillContent/Row{}", slot + 1));
  }
  std::string SkillText(int slot) const {
    return Row(slot).GetChild("TextBox/Text").Require<engine::ui::Text>().GetText();
  }

  LobbyUIController* lobby = nullptr;
  EquipInfoPanel* panel = nullptr;
  BuyTipPanel* tip = nullptr;
  EquipItem* card = nullptr;
  // Filled on construction and not just in PieceWithoutBlueSkill: TearDown replaces the table
  // after every test, and an empty copy would leave later tests without gear.
  decltype(static_gear_data::Tables) savedGear = static_gear_data::Tables;
};

TEST_F(ItemInfoPanelTest, TheQualityUnlocksTheSkillRowsAndASlotWithoutASkillHasNoRow) {
  const std::string piece = PieceWithoutBlueSkill();
  ASSERT_FALSE(piece.empty());
  // Entry i is the lowest quality that unlocks slot i. At quality 41 slots 0 and 2 are open (20
  // and 40 are reached) while 3 and 4 stay locked. The 30 of slot 1 is not read, as the loop below
  // leaves that slot out.
  constexpr int kThresholds[] = {20, 30, 40, 50, 60};
  struct Case {
    int quality;
    bool badge;
    const char* numeral;
  };
  for (const Case& test :
       {Case{10, false, ""}, Case{30, false, ""}, Case{41, true, "Ⅰ"}, Case{42, true, "Ⅱ"}, Case{60, false, ""}}) {
    SCOPED_TRACE(test.quality);
    card->InitData(1, piece, false, 1, test.quality, false);
    // One panel serves all five cases in turn, so quality 60 after 42 also checks that the badge
    // is hidden again and the rows lose their locked look.
    panel->OpenPanel(*card);
    Frames(1);
    EXPECT_FALSE(Row(1).ActiveSelf()) << "no row for a skill of id 0";
    for (int slot : {0, 2, 3, 4}) {
      EXPECT_TRUE(Row(slot).ActiveSelf()) << slot;
      // A locked skill is recognised by the colour tag its text opens with. Comparing for equality
      // checks both directions: tagged below the threshold, not tagged from the threshold on.
      const bool locked = SkillText(slot).starts_with("<color=#314148>");
      EXPECT_EQ(locked, test.quality < kThresholds[slot]) << slot << ": " << SkillText(slot);
    }
    auto& badge = panel->object().GetChild("Body/trans_quaImg");
    EXPECT_EQ(badge.ActiveSelf(), test.badge);
    if (test.badge) {
      EXPECT_EQ(badge.GetChild("text_quaUp").Require<engine::ui::Text>().GetText(), test.numeral);
    }
  }
  // The list's height counts the hidden row too.
  const engine::Object& content = *Row(0).Parent();
  // Adds up the children without asking ActiveSelf. A height built from the visible rows alone
  // would come out one row short, since Row2 is hidden.
  float rows = 0.f;
  for (int i = 0; i < content.ChildCount(); ++i) rows += content.Child(i).transform().SizeDelta().y;
  EXPECT_FLOAT_EQ(content.transform().SizeDelta().y, EquipInfoPanel::kSkillContentMargin + rows);
}

TEST_F(ItemInfoPanelTest, APurchaseShortOfGemsOpensTheShortageTipAndSendsNothing) {
  // A price above 7 leaves at least one gem once 7 are taken off below. With a price of 80 the
  // balance becomes 73 and the tip must read 7, which is the gap and neither the price nor the
  // balance.
  const auto product = std::ranges::find_if(Template::static_product_data::Tables,
                                            [](const auto& row) { return row.CostId == 2 && row.CostNum > 7; });
  ASSERT_NE(product, Template::static_product_data::Tables.end());
  PlayerData::Gem = product->CostNum - 7;
  // The card shows the table's first piece, whatever the product sells. The price comes from the
  // product whose OrderId goes to OpenPanel.
  card->InitData(1, static_gear_data::Tables.begin()->WeaponId, false, 1, 10, false);
  panel->OpenPanel(*card, product->OrderId, {});
  auto& buy = panel->object().GetChild("Body/btn_buy").Require<engine::ui::Button>();
  buy.Click();
  Seconds(0.5f);
  Settle();
  EXPECT_FALSE(panel->object().ActiveSelf());
  ASSERT_TRUE(tip->object().ActiveSelf());
  EXPECT_EQ(tip->TipType(), BuyTipPanel::kShortage);
  EXPECT_EQ(tip->CurrencyType(), BuyTipPanel::kGems);
  EXPECT_EQ(tip->TipValue->GetText(), "7");
  EXPECT_EQ(PlayerData::Gem, product->CostNum - 7) << "no gems taken";
  EXPECT_TRUE(buy.interactable) << "the button comes back";
}

TEST_F(ItemInfoPanelTest, AnUpgradeMovesTheBottlesByTheStockItsAnswerGivesAndOneLevelAlwaysCostsItsStep) {
  auto& heroPanel = engine::Instantiate("Lobby/RoleInfoPanel", &lobby->object()).Require<RoleInfoPanel>();
  auto& heroCard = engine::Instantiate("Lobby/RoleCard", canvas).Require<RoleItem>();
  const auto hero = GameData::PlayerData->GetBackpackItem(PlayerData::NowUseRoleItemId);
  ASSERT_TRUE(hero);
  const int stepBottles = Template::static_character_upgrade::Tables[1].Amount;
  // The held stock and the server's total differ so that each result has one source: 50 means
  // untouched, 7 means the answer's total was taken over, and 50 less the step means that the
  // client charged the cost itself.
  constexpr int kHeld = 50;
  constexpr int kServerTotal = 7;
  struct Case {
    const char* button;
    bool withStock;
    int level;
    int bottlesAfter;
  };
  // The levels granted at once change the stock only by the total the answer brings; one level takes its step.
  for (const Case& test : {Case{"btn_OCUpgrade", false, 3, kHeld}, Case{"btn_OCUpgrade", true, 3, kServerTotal},
                           Case{"btn_upgrade", false, 2, kHeld - stepBottles}}) {
    SCOPED_TRACE(std::string(test.button) + (test.withStock ? " with the stock" : " without the stock"));
    Connect(server->BaseUrl());
    // The entry starts with a comma because it is appended to the backpack array right after the
    // hero's entry. Without it the array holds the hero alone.
    const std::string stock =
        test.withStock ? fmt::format(R"(,{{"id":0,"itemId":"","type":4,"amount":{}}})", kServerTotal) : "";
    Script(
        "/game/itemUpgrade",
        testing_http::Answer(
            200,
            testing::Envelope(fmt::format(
                R"({{"gold":-350,"backpack":[{{"id":{},"itemId":"{}","type":1,"subtype":1,"quality":{},"lv":{},"status":2}}{}]}})",
                hero->ItemId, hero->NameId, static_cast<int>(hero->QualityType), test.level, stock))));
    PlayerData::Coin = 100000;
    // changeExpBottle takes a difference, so the present stock is subtracted to land on exactly
    // 50. The second case leaves 7 behind, for instance, and the third therefore adds 43.
    PlayerData::PropsData->changeExpBottle(kHeld - PlayerData::PropsData->ExpBottle);
    heroCard.Init(hero->ItemId, hero->NameId, 1, static_cast<int>(hero->QualityType));
    heroPanel.OpenPanel(heroCard);
    Seconds(0.5f);
    heroPanel.object().GetChild(fmt::format("Body/tran_useRoot/{}", test.button)).Require<engine::ui::Button>().Click();
    Seconds(0.5f);
    Settle();
    Frames(1);
    // The level expected is the answer's, not a count of presses: the last case answers 2 after
    // two answers of 3.
    EXPECT_EQ(heroPanel.OpenRole->Level, test.level);
    EXPECT_EQ(PlayerData::PropsData->ExpBottle, test.bottlesAfter);
    heroPanel.ClosePanel();
  }
}

TEST_F(ItemInfoPanelTest, TheCostLinesShortenTheCoinsOnlyAndTurnRedAndShortWhatIsMissing) {
  auto& heroPanel = engine::Instantiate("Lobby/RoleInfoPanel", &lobby->object()).Require<RoleInfoPanel>();
  auto& heroCard = engine::Instantiate("Lobby/RoleCard", canvas).Require<RoleItem>();
  const auto hero = GameData::PlayerData->GetBackpackItem(PlayerData::NowUseRoleItemId);
  ASSERT_TRUE(hero);
  const auto& step = Template::static_character_upgrade::Tables[1];
  // The second case holds half the amount. An odd amount would be rounded down by the integer
  // division, and the bar would no longer be exactly half full.
  ASSERT_EQ(step.Amount % 2, 0);
  struct Case {
    int coins, bottles;
    std::string coinText, bottleText;
    float coinBar, bottleBar;
  };
  const float full = RoleInfoPanel::kBarWidth;
  // This tail follows the bottles held. With 12345 held the number stays unshortened and the bar
  // stops at full width, although far more than the cost is there. When short, the held number is
  // red and the tail switches back to white. Coins are shortened to one decimal: 123456 reads
  // 123.5k.
  const std::string need = fmt::format("/{}", step.Amount);
  for (const Case& test : {
           // Exactly the cost is enough: plain and full.
           Case{step.Gold, 12345, fmt::format("{0}/{0}", step.Gold), "12345" + need, full, full},
           Case{123456, step.Amount / 2, fmt::format("123.5k/{}", step.Gold),
                fmt::format("<color=#FF0000>{}<color=#FFFFFF>{}", step.Amount / 2, need), full, full / 2.f},
       }) {
    SCOPED_TRACE(test.coinText);
    PlayerData::Coin = test.coins;
    PlayerData::PropsData->changeExpBottle(test.bottles - PlayerData::PropsData->ExpBottle);
    heroCard.Init(hero->ItemId, hero->NameId, 1, static_cast<int>(hero->QualityType));
    heroPanel.OpenPanel(heroCard);
    const engine::Object& costs = heroPanel.object().GetChild("Body/Costs");
    EXPECT_EQ(costs.GetChild("Coins/text_needCoin").Require<engine::ui::Text>().GetText(), test.coinText);
    EXPECT_EQ(costs.GetChild("Material/text_needDrawings").Require<engine::ui::Text>().GetText(), test.bottleText);
    EXPECT_FLOAT_EQ(costs.GetChild("Coins/Bar/img_coinBar").transform().SizeDelta().x, test.coinBar);
    EXPECT_FLOAT_EQ(costs.GetChild("Material/Bar/img_drBar").transform().SizeDelta().x, test.bottleBar);
    heroPanel.ClosePanel();
  }
}

}  // namespace
}  // namespace game
