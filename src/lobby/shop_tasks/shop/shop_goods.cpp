/*
 * Lookups and small helpers that sit between the cached server answer, the static tables and the
 * shop's cells. Product and item rows are found in two steps, from an id to a row key and from
 * that key to the row, and a missing link gives null or an empty value instead of failing. Balance
 * and Spend work directly on the coin and gem counts of PlayerData, while TakeStocks feeds the
 * bottles and blueprints of a reward into PropsData. ShowRewardItem turns a reward into child
 * objects, which the cells later search for their cards.
 */
#include "lobby/shop_tasks/shop/shop_goods.h"

#include <vector>

#include "engine/core/strings.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "foundation/state/player_data.h"
#include "foundation/state/props_data.h"
#include "foundation/tables/Template/static_config_value.h"
#include "foundation/tables/Template/static_item_data.h"
#include "foundation/tables/Template/static_product_data.h"
#include "foundation/tables/Template/static_reward_data.h"
#include "foundation/tables/tab_get.h"
#include "lobby/collection/card_face.h"
#include "lobby/collection/equip_item.h"
#include "lobby/collection/role_item.h"
#include "lobby/shell/reward_on_lobby_panel.h"
#include "lobby/shell/rward_item.h"
#include "net/account/account_manager.h"

namespace game::shop {

namespace {

constexpr engine::Color kShort{1.f, 0.f, 0.f, 1.f};
constexpr engine::Color kPaid{1.f, 1.f, 1.f, 1.f};

}  // namespace

// The pointer leads into the answer held by AccountManager, so callers fetch it anew for each use
// instead of storing it across requests.
account::Store* CachedStore() {
  auto& answer = AccountManager::Instance().StoreData;
  if (!answer || !answer->body || !answer->body->store) return nullptr;
  return &*answer->body->store;
}

const Template::static_product_data* Product(int productId) {
  // A key of 0 means that the id has no row, so the table is not searched with it.
  const int key = TabGet::Get_static_product_data_ORDERID(productId);
  return key != 0 ? Template::static_product_data::Tables.Find(key) : nullptr;
}

const Template::static_reward_data* FirstReward(int group) {
  const std::vector<int> keys = TabGet::Get_static_reward_data_ORDERIDs(group);
  return keys.empty() ? nullptr : Template::static_reward_data::Tables.Find(keys.front());
}

std::string Text(const std::string& key) { return LanguageText(key); }

// A missing row and a value that does not parse both end as 0, so a caller cannot tell them from a
// configured 0.
int Config(const char* key) {
  const auto* row = Template::static_config_value::Tables.Find(key);
  return row ? engine::TryParseInt(row->Value).value_or(0) : 0;
}

// Any id other than 3 reads gems. Spend makes the same choice, so the balance that was compared is
// also the one that is charged; a new currency has to be added to both.
int Balance(int costId) { return costId == kCostCoins ? PlayerData::Coin : PlayerData::Gem; }

void Spend(int costId, int amount) { (costId == kCostCoins ? PlayerData::Coin : PlayerData::Gem) -= amount; }

void LockLook(engine::ui::Button* button, bool locked, bool whole) {
  if (!button) return;
  const auto material = locked ? engine::render::Material::Grey : engine::render::Material::Normal;
  if (whole) {
    for (const auto& image : button->object().GetAllInChildren<engine::ui::Image>(true)) image->material = material;
  }
  // Runs in both modes, so without `whole` only the button's own picture changes and its child
  // pictures keep their material.
  if (auto* own = button->object().Get<engine::ui::Image>()) own->material = material;
}

// An exact match counts as enough: a cost of 100 is white at a balance of 100 and red at 99.
void ColourPrice(engine::ui::Text& price, int balance, int cost) { price.color = balance < cost ? kShort : kPaid; }

std::string ItemSprite(int itemId) {
  const int key = TabGet::Get_static_item_data_ORDERID(itemId);
  const auto* row = key != 0 ? Template::static_item_data::Tables.Find(key) : nullptr;
  return row && !row->Pic.empty() ? "Sprite/" + row->Pic : "";
}

void TakeStocks(const account::Reward& reward) {
  if (!PlayerData::PropsData || !reward.backpack) return;
  PropsData& props = *PlayerData::PropsData;
  for (const auto& entry : *reward.backpack) {
    if (entry.type == account::kBackpackExpBottle) {
      // The answer holds a total, so the change is worked out against the count held now. With 12
      // bottles held and a total of 22 the change is 10; a second pass compares 22 with 22 and
      // adds 0.
      props.changeExpBottle(account::StockChange(entry, props.ExpBottle));
    } else if (entry.type == account::kBackpackBlueprint) {
      props.changeDrawings(entry.subtype, account::StockChange(entry, props.GetDrawingsNumber(entry.subtype)));
    }
  }
}

void ShowRewardItem(const account::Reward& reward, engine::Object& parent) {
  // Runs from the last child down, so that a removal cannot shift the ones still to be visited.
  for (int child = parent.ChildCount() - 1; child >= 0; --child) parent.Child(child).Destroy();
  // The icons and cards of an offer ignore taps, which go to the offer's own button beneath them.
  const auto icon = [&parent](int item, int amount) {
    auto& made = engine::Instantiate("UI/RwardItem", &parent).Require<RwardItem>();
    made.initData(item, amount, false);
    made.CloseChackInPut();
  };
  // The copy drops the backpack so that this first pass yields only the currencies. Backpack
  // entries follow one by one, because heroes and gear need cards of their own.
  account::Reward amounts = reward;
  amounts.backpack.reset();
  for (const auto& [item, amount] : RewardOnLobbyPanel::RewardIcons(amounts)) icon(item, amount);
  for (const auto& entry : reward.backpack.value_or(std::vector<account::Backpack>{})) {
    const std::string id = entry.itemId.value_or("");
    if (entry.type == account::kBackpackHero) {
      auto& card = engine::Instantiate("Lobby/RoleCard", &parent).Require<RoleItem>();
      card.Init(entry.id, id, entry.lv, entry.quality);
      card.setBtnClick(false);
      card.CloseChackInPut();
    } else if (entry.type == account::kBackpackEquipment) {
      auto& card = engine::Instantiate("Lobby/EquipCard", &parent).Require<EquipItem>();
      card.InitData(entry.id, id, false, entry.lv, entry.quality, false);
      card.setBtnClick(false);
      card.CloseChackInPut();
    } else {
      // RewardIcons takes a whole reward, so the single entry is wrapped in one to get its icon.
      const account::Reward stock{.backpack = std::vector<account::Backpack>{entry}};
      for (const auto& [item, amount] : RewardOnLobbyPanel::RewardIcons(stock)) icon(item, amount);
    }
  }
}

}  // namespace game::shop
