// The shop tab of the veteran's lobby, by touch through the whole game and its server: a daily good, one draw and
// ten from the hero box, a key draw from the white box and a coin pack for gems. After each, the client's coins and
// gems are the server's; a restart on the same data keeps them and the items bought. A thin purse, short of coins
// for a good and then of gems for a pack, is sent by the shortage tip to the coin packs. Pictures are kept for a
// person to look at when HORDEFALL_SHOTS names a folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "foundation/services/language/multilingual_manager.h"
#include "foundation/tables/Template/static_gold_purchase.h"
#include "foundation/tables/Template/static_product_data.h"
#include "foundation/tables/tab_get.h"
#include "lobby/shell/down_btns.h"
#include "lobby/shell/top_info.h"
#include "lobby/shop_tasks/shop/buy_tip_panel.h"
#include "lobby/shop_tasks/shop/card_pool_show_panel.h"
#include "lobby/shop_tasks/shop/draw_card_item.h"
#include "lobby/shop_tasks/shop/shop_item3.h"
#include "lobby/shop_tasks/shop/shop_view.h"
#include "lobby_play_fixture.h"
#include "net/account/account_manager.h"

namespace {

using game::testing::Held;
using game::testing::Holdings;

class ShopPlayTest : public game::testing::LobbyPlayTest {
 protected:
  static game::ShopView& Shop() { return *game::ShopView::Instance; }
  static game::BuyTipPanel& Tip() { return *game::BuyTipPanel::Find(); }
  void OpenShop() {
    Tap(Lobby().DownBtns->shopBtn->object());
    Run("wait 1");
    ASSERT_TRUE(game::ShopView::Instance && Shop().IsActive());
  }
  void ShowTab(const char* button) {
    Tap(button);
    Run("wait 0.5");
  }
  /// Presses a buy button of the tip with too little of `currency`: the shortage tip opens for it, and its jump
  /// button leads to the coin packs, from wherever the lobby stood.
  void JumpFromShortage(const engine::ui::Button& buy, int currency) {
    Tap(buy.object());
    Run("wait 1");
    ASSERT_TRUE(Tip().IsActive());
    EXPECT_EQ(Tip().TipType(), game::BuyTipPanel::kShortage);
    EXPECT_EQ(Tip().CurrencyType(), currency);
    Shot(currency == game::BuyTipPanel::kCoins ? "tip-short-coins" : "tip-short-gems");
    Tap(Tip().button_jump->object());
    Run("wait 1.5");
    EXPECT_FALSE(Tip().IsActive());
    ASSERT_TRUE(Shop().IsActive());
    EXPECT_EQ(Shop().ShownTab(), game::ShopView::kPrimary);
    ASSERT_FALSE(Shop().AllGoldItem().empty());
    EXPECT_TRUE(Shop().AllGoldItem().front()->object().ActiveInHierarchy());
  }
  void CloseTip() {
    Tap(Tip().button_close->object());
    Run("wait 0.5");
  }
  /// Pictures of the shop's tabs, its pool, a draw's result and every tip; `suffix` names the language.
  void ShootShop(const std::string& suffix) {
    Tap(Lobby().DownBtns->battleBtn->object());
    Run("wait 1");
    Tap(Lobby().TopInfos->btn_addEnergy->object());
    Run("wait 1.5");
    Shot("tip-energy" + suffix);
    CloseTip();
    OpenShop();
    Shot("shop-chests" + suffix);
    Tap(Shop().AllDraw()[2]->button_Detailed->object());
    Run("wait 1");
    Shot("shop-pool" + suffix);
    Tap(Shop().CardPoolShowPanel->btn_close->object());
    Run("wait 1");
    Tap(Shop().AllDraw()[2]->button_Gem->object());
    Run("wait 4");
    Shot("shop-draw" + suffix);
    TakeBox();
    OpenShop();
    ShowTab("btn_Sales");
    Shot("shop-goods" + suffix);
    Tap("ShopGood3");
    Run("wait 1");
    Shot("tip-good" + suffix);
    CloseTip();
    ShowTab("btn_Primary");
    Shot("shop-coins" + suffix);
    Tap("ShopCoinPack3");
    Run("wait 1");
    Shot("tip-pack" + suffix);
    CloseTip();
    // A shortage as a box too dear for the purse would show it.
    Tip().OpenPanel(game::BuyTipPanel::kShortage, game::BuyTipPanel::kGems, 120);
    Run("wait 1");
    Shot("tip-shortage" + suffix);
    CloseTip();
  }
};

TEST_F(ShopPlayTest, GoodsDrawsAndACoinPackKeepTheClientAndTheServerAgreedAcrossARestart) {
  Launch();
  OpenShop();

  // The daily gem good, free.
  ShowTab("btn_Sales");
  const int gems = game::PlayerData::Gem;
  Tap("ShopGood1");
  TakeReward();
  EXPECT_GT(game::PlayerData::Gem, gems);
  ExpectBooksAgree("the gem good");

  // Experience bottles for coins, through the purchase tip.
  const int coins = game::PlayerData::Coin;
  Tap("ShopGood2");
  Run("wait 1");
  ASSERT_TRUE(Tip().IsActive());
  const int bottles = Held().bottles;
  Tap(Tip().button_buy->object());
  TakeReward();
  EXPECT_LT(game::PlayerData::Coin, coins);
  EXPECT_GT(Held().bottles, bottles) << "the bottles are taken in at once";
  ExpectBooksAgree("the bottles");

  // One draw and ten from the hero box, one from the white box with a key.
  ShowTab("btn_Chest");
  game::DrawCardItem& heroBox = *Shop().AllDraw()[2];
  const int items = Held().items;
  Tap(heroBox.button_Gem->object());
  TakeBox();
  ExpectBooksAgree("one draw");
  OpenShop();
  Tap(heroBox.button_Ten->object());
  Run("wait 4");
  Shot("shop-ten-draws");
  TakeBox();
  ExpectBooksAgree("ten draws");
  EXPECT_EQ(Held().items, items + 11);
  OpenShop();
  game::DrawCardItem& whiteBox = *Shop().AllDraw()[0];
  const int keys = Held().whiteKeys;
  ASSERT_GT(keys, 0) << "the veteran holds keys";
  Tap(whiteBox.button_Key->object());
  TakeBox();
  EXPECT_EQ(Held().whiteKeys, keys - 1);
  ExpectBooksAgree("a key draw");

  // The second coin pack, for gems.
  OpenShop();
  ShowTab("btn_Primary");
  Tap("ShopCoinPack2");
  Run("wait 1");
  ASSERT_TRUE(Tip().IsActive());
  const Holdings before = Held();
  Tap(Tip().button_buy->object());
  TakeReward();
  EXPECT_EQ(game::PlayerData::Coin - before.coins,
            game::ShopItem3::Amount(game::Template::static_gold_purchase::Tables[2].RewardHours,
                                    game::PlayerData::LockLevelCount))
      << "the server grants the coins the pack shows";
  EXPECT_LT(game::PlayerData::Gem, before.gems);
  ExpectBooksAgree("the coin pack");

  // Every screen of the shop in both languages; the settings panel switches it from the home tab, so the shop
  // is shown again after the switch.
  if (std::getenv("HORDEFALL_SHOTS")) {
    for (const auto& [language, suffix] :
         {std::pair{game::LanguageKind::ENGLLISH, ""}, std::pair{game::LanguageKind::CHINESE, "-zh"}}) {
      game::MultilingualManager::Instance().SwitchLanguage(language);
      game::MultilingualManager::RefreshView();
      ShootShop(suffix);
    }
    game::MultilingualManager::Instance().SwitchLanguage(game::LanguageKind::ENGLLISH);
    game::MultilingualManager::RefreshView();
  }

  // A restart logs in again from the server's books.
  ExpectRestartKeeps();
}

TEST_F(ShopPlayTest, AShortPurseIsSentToTheCoinPacksByTheShortageTip) {
  // Three chapters won and their pay spent: a few thousand coins and a few hundred gems.
  account = "progressed:3";
  Launch();
  OpenShop();

  // A daily good dearer in coins than the purse: its tip's buy button turns into the shortage tip.
  ShowTab("btn_Sales");
  const auto& goods = *game::AccountManager::Instance().StoreData->body->store->dailyGoods;
  int dear = -1;
  for (std::size_t i = 0; i < goods.size() && dear < 0; ++i) {
    const auto& product =
        game::Template::static_product_data::Tables[game::TabGet::Get_static_product_data_ORDERID(goods[i].productId)];
    if (product.CostId == 3 && product.CostNum > game::PlayerData::Coin) dear = static_cast<int>(i);
  }
  ASSERT_GE(dear, 0) << "a good the purse cannot pay";
  Tap(fmt::format("ShopGood{}", dear + 1).c_str());
  Run("wait 1");
  ASSERT_EQ(Tip().TipType(), game::BuyTipPanel::kGood);
  const Holdings before = Held();
  JumpFromShortage(*Tip().button_buy, game::BuyTipPanel::kCoins);
  EXPECT_EQ(Held(), before) << "a shortage buys nothing";

  // The dearest coin pack, bought for gems until they run short.
  const int cost = game::Template::static_gold_purchase::Tables[3].Cost;
  for (int bought = 0; bought < 10 && game::PlayerData::Gem >= cost; ++bought) {
    Tap("ShopCoinPack3");
    Run("wait 1");
    Tap(Tip().button_buy->object());
    TakeReward();
  }
  ASSERT_LT(game::PlayerData::Gem, cost);
  ExpectBooksAgree("the packs");
  Tap("ShopCoinPack3");
  Run("wait 1");
  ASSERT_EQ(Tip().TipType(), game::BuyTipPanel::kCoinPack);
  JumpFromShortage(*Tip().button_buy, game::BuyTipPanel::kGems);

  // From the home tab: energy dearer in gems than the purse leads to the shop too.
  Tap(Lobby().DownBtns->battleBtn->object());
  Run("wait 1");
  Tap(Lobby().TopInfos->btn_addEnergy->object());
  Run("wait 1.5");
  ASSERT_EQ(Tip().TipType(), game::BuyTipPanel::kEnergy);
  JumpFromShortage(*Tip().btn_Buy, game::BuyTipPanel::kGems);
  ExpectBooksAgree("the shortages", true);
}

}  // namespace
