// The shop tab of the veteran's lobby, by touch through the whole game and its server: a daily good, one draw and
// ten from the hero box, a key draw from the white box and a coin pack for gems. After each, the client's coins and
// gems are the server's; a restart on the same data keeps them and the items bought. Pictures are kept for a
// person to look at when HORDEFALL_SHOTS names a folder.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "engine/core/error.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "foundation/services/language/multilingual_manager.h"
#include "foundation/state/game_data.h"
#include "foundation/state/player_data.h"
#include "foundation/state/props_data.h"
#include "foundation/tables/Template/static_gold_purchase.h"
#include "lobby/shell/char_show_panel.h"
#include "lobby/shell/down_btns.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby/shell/open_box_panel.h"
#include "lobby/shell/reward_on_lobby_panel.h"
#include "lobby/shop_tasks/shop/buy_tip_panel.h"
#include "lobby/shop_tasks/shop/draw_card_item.h"
#include "lobby/shop_tasks/shop/shop_item3.h"
#include "lobby/shop_tasks/shop/shop_view.h"

namespace {

/// What the client holds, to be compared with the server's books and with a later launch.
struct Holdings {
  int coins = 0, gems = 0, items = 0, whiteKeys = 0, bottles = 0;
  bool operator==(const Holdings&) const = default;
};

Holdings Held() {
  const auto& props = game::PlayerData::PropsData;
  return {.coins = game::PlayerData::Coin,
          .gems = game::PlayerData::Gem,
          .items = static_cast<int>(game::GameData::PlayerData->backpackItemDatas.size()),
          .whiteKeys = props ? props->AriesChestKey : 0,
          .bottles = props ? props->ExpBottle : 0};
}

class ShopPlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::TakeErrors();
    folder = std::filesystem::temp_directory_path() / fmt::format("hordefall-shop-{}", ::getpid());
    std::filesystem::remove_all(folder);
  }
  void TearDown() override {
    driver.reset();
    // The next whole-game run in this process starts from nothing, as a launch does.
    game::PlayerData::Coin = game::PlayerData::Gem = game::PlayerData::Energy = 0;
    game::PlayerData::LockLevelCount = game::PlayerData::NowSelectLevel = 1;
    for (const auto& [guide, done] : game::PlayerData::NoviceGuide) game::PlayerData::NoviceGuide[guide] = 0;
    std::filesystem::remove_all(folder);
    EXPECT_EQ(engine::ErrorCount(), 0);
  }
  void Launch() {
    driver.reset();
    std::string error;
    driver = drive::Driver::Open({.dataFolder = folder.string(), .account = "veteran"}, error);
    ASSERT_TRUE(driver) << error;
    Run("until Lobby 60");
    Run("wait 2");
    Run("dismiss");
  }
  void Run(const std::string& line) { EXPECT_TRUE(driver->Run(line).ok) << line; }
  void Tap(const engine::Object& object) { Run("tap " + object.Path()); }
  void Tap(const char* name) { Run(std::string("tap ") + name); }
  void Shot(const char* name) {
    if (const char* keep = std::getenv("HORDEFALL_SHOTS")) Run(fmt::format("shot {}/{}.png", keep, name));
  }
  static game::LobbyUIController& Lobby() { return *game::LobbyUIController::Instance; }
  static game::ShopView& Shop() { return *game::ShopView::Instance; }
  void OpenShop() {
    Tap(Lobby().DownBtns->shopBtn->object());
    Run("wait 1");
    ASSERT_TRUE(game::ShopView::Instance && Shop().IsActive());
  }
  void ShowTab(const char* button) {
    Tap(button);
    Run("wait 0.5");
  }
  /// Presses through the reward pop-up: the first press ends the pop-in, the next closes it.
  void TakeReward() {
    Run("wait 2");
    ASSERT_TRUE(Lobby().RewardOnLobbyPanel->IsActive());
    Tap(Lobby().RewardOnLobbyPanel->Btn_close->object());
    Run("wait 0.3");
    if (Lobby().RewardOnLobbyPanel->IsActive()) Tap(Lobby().RewardOnLobbyPanel->Btn_close->object());
    Run("wait 2");
  }
  /// Skips the box opening's pop-in and every hero show, then closes it.
  void TakeBox() {
    Run("wait 1");
    game::OpenBoxPanel& box = *Lobby().OpenBoxPanel;
    ASSERT_TRUE(box.IsActive());
    for (int press = 0; press < 30 && box.IsActive(); ++press) {
      if (Lobby().CharShowPanel && Lobby().CharShowPanel->IsActive()) {
        Tap(Lobby().CharShowPanel->btn_Close->object());
      } else if (box.button_close->IsActive()) {
        Tap(box.button_close->object());
      } else if (box.button_skip->IsActive()) {
        Tap(box.button_skip->object());
      }
      Run("wait 1");
    }
    EXPECT_FALSE(box.IsActive());
  }
  /// The client's coins and gems are the server's.
  void ExpectBooksAgree(const char* after) {
    SCOPED_TRACE(after);
    const nlohmann::json state = nlohmann::json::parse(driver->State());
    ASSERT_TRUE(state.contains("server_wallet"));
    EXPECT_EQ(state["wallet"]["coins"], state["server_wallet"]["coins"]);
    EXPECT_EQ(state["wallet"]["gems"], state["server_wallet"]["gems"]);
  }

  std::filesystem::path folder;
  std::unique_ptr<drive::Driver> driver;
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
  ASSERT_TRUE(Shop().BuyTipPanel->IsActive());
  Shot("shop-tip-good");
  const int bottles = Held().bottles;
  Tap(Shop().BuyTipPanel->button_buy->object());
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
  ASSERT_TRUE(Shop().BuyTipPanel->IsActive());
  Shot("shop-tip-pack");
  const Holdings before = Held();
  Tap(Shop().BuyTipPanel->button_buy->object());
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
    Tap(Shop().BuyTipPanel->button_close->object());
    Run("wait 0.5");
    ShowTab("btn_Primary");
    Shot("shop-coins-zh");
    game::MultilingualManager::Instance().SwitchLanguage(game::LanguageKind::ENGLLISH);
    game::MultilingualManager::RefreshView();
  }

  // A restart logs in again from the server's books.
  const Holdings kept = Held();
  game::PlayerData::Coin = game::PlayerData::Gem = 0;
  Launch();
  EXPECT_EQ(Held(), kept);
  ExpectBooksAgree("the restart");
}

}  // namespace
