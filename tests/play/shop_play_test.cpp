// The shop tab of the veteran's lobby, by touch through the whole game and its server: a daily good, one draw and
// ten from the hero box, a key draw from the white box and a coin pack for gems. After each, the client's coins and
// gems are the server's; a restart on the same data keeps them and the items bought. Pictures are kept for a
// person to look at when HORDEFALL_SHOTS names a folder.
#include <gtest/gtest.h>

#include <cstdlib>

#include "foundation/services/language/multilingual_manager.h"
#include "foundation/tables/Template/static_gold_purchase.h"
#include "lobby/shell/down_btns.h"
#include "lobby/shop_tasks/shop/buy_tip_panel.h"
#include "lobby/shop_tasks/shop/draw_card_item.h"
#include "lobby/shop_tasks/shop/shop_item3.h"
#include "lobby/shop_tasks/shop/shop_view.h"
#include "lobby_play_fixture.h"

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
};

TEST_F(ShopPlayTest, GoodsDrawsAndACoinPackKeepTheClientAndTheServerAgreedAcrossARestart) {
  Launch();
  OpenShop();
  Shot("shop-chests");

  // The daily gem good, free.
  ShowTab("btn_Sales");
  Shot("shop-goods");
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
  Shot("shop-tip-good");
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
  Shot("shop-coins");
  Tap("ShopCoinPack2");
  Run("wait 1");
  ASSERT_TRUE(Tip().IsActive());
  Shot("shop-tip-pack");
  const Holdings before = Held();
  Tap(Tip().button_buy->object());
  TakeReward();
  EXPECT_EQ(game::PlayerData::Coin - before.coins,
            game::ShopItem3::Amount(game::Template::static_gold_purchase::Tables[2].RewardHours,
                                    game::PlayerData::LockLevelCount))
      << "the server grants the coins the pack shows";
  EXPECT_LT(game::PlayerData::Gem, before.gems);
  ExpectBooksAgree("the coin pack");

  // The same screens in Chinese, as the settings panel switches it.
  if (std::getenv("HORDEFALL_SHOTS")) {
    game::MultilingualManager::Instance().SwitchLanguage(game::LanguageKind::CHINESE);
    game::MultilingualManager::RefreshView();
    ShowTab("btn_Chest");
    Shot("shop-chests-zh");
    ShowTab("btn_Sales");
    Shot("shop-goods-zh");
    Tap("ShopGood3");
    Run("wait 1");
    Shot("shop-tip-good-zh");
    Tap(Tip().button_close->object());
    Run("wait 0.5");
    ShowTab("btn_Primary");
    Shot("shop-coins-zh");
    game::MultilingualManager::Instance().SwitchLanguage(game::LanguageKind::ENGLLISH);
    game::MultilingualManager::RefreshView();
  }

  // A restart logs in again from the server's books.
  ExpectRestartKeeps();
}

}  // namespace
