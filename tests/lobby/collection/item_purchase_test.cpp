// A hero or a piece of gear bought for gems in its detail panel, opened from the shop's daily good in the real lobby
// scene against a scripted server: the gems go, and the good is sold out for the day in the cached record and in its
// shop cell at once, not only after the shop is built again.
#include <gtest/gtest.h>

#include <string>

#include "../shell/lobby_scene_fixture.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "foundation/state/player_data.h"
#include "foundation/tables/Template/static_product_data.h"
#include "lobby/collection/collection_links.h"
#include "lobby/collection/equip_info_panel.h"
#include "lobby/collection/equip_item.h"
#include "lobby/collection/role_info_panel.h"
#include "lobby/collection/role_item.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby/shell/reward_on_lobby_panel.h"
#include "lobby/shop_tasks/shop/shop_item1.h"
#include "lobby/shop_tasks/shop/shop_view.h"

namespace game {
namespace {

/// Today's six goods, each bought once a day for its price.
account::StoreData Store() {
  account::StoreData data;
  account::Store& store = data.body.emplace().store.emplace();
  store.dailyGoods.emplace();
  for (int id = 101; id <= 106; ++id) store.dailyGoods->push_back({.productId = id, .currencyPay = 1});
  return data;
}

class ItemPurchaseTest : public testing::LobbySceneTest {};

TEST_F(ItemPurchaseTest, AHeroOrAPieceBoughtInItsPanelSellsItsShopCellOutAtOnce) {
  constexpr int kGems = 1000;
  Script("/game/purchaseDailyGoods", testing_http::Answer(200, testing::Envelope(R"({"reward":{"backpack":[]}})")));
  Account().StoreData = Store();
  Load({});
  Lobby().OpenView(ViewType::Shop);
  Run(1.f);
  ShopView::Instance->ShowTab(ShopView::kSales);
  Run(0.5f);
  // Goods 104 and 105 sell the hero C004 and the piece G201.
  for (const std::size_t index : {3u, 4u}) {
    SCOPED_TRACE(index);
    PlayerData::Gem = kGems;
    ShopItem1& cell = *ShopView::Instance->AllRandomItem().at(index);
    ASSERT_EQ(cell.limit, 1);
    const auto& product = Template::static_product_data::Tables[static_cast<int>(index) + 1];
    engine::ui::Button* buy = nullptr;
    if (auto* hero = cell.itemTrans->GetInChildren<RoleItem>(true)) {
      auto& panel = *CollectionLinks::Find<RoleInfoPanel>();
      panel.OpenPanel(*hero, product.OrderId, {});
      buy = &panel.object().GetChild("Body/btn_buy").Require<engine::ui::Button>();
    } else {
      auto* piece = cell.itemTrans->GetInChildren<EquipItem>(true);
      ASSERT_NE(piece, nullptr);
      auto& panel = *CollectionLinks::Find<EquipInfoPanel>();
      panel.OpenPanel(*piece, product.OrderId, {});
      buy = &panel.object().GetChild("Body/btn_buy").Require<engine::ui::Button>();
    }
    buy->Click();
    Run(1.f);
    EXPECT_EQ(PlayerData::Gem, kGems - product.CostNum);
    EXPECT_EQ(Account().StoreData->body->store->dailyGoods->at(index).currencyPay, 0);
    EXPECT_EQ(cell.limit, 0) << "the cell is sold out";
    EXPECT_TRUE(cell.image_mask->object().ActiveSelf());
    EXPECT_FALSE(cell.button_select->interactable);
    Lobby().RewardOnLobbyPanel->ClosePanel();
    Run(0.5f);
  }
}

}  // namespace
}  // namespace game
