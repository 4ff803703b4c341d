// What the shop's cells and its purchase tip share: the cached shop record they patch after every claim, the rows of
// a good, its icons, and the red or white of a price the balance can or cannot pay.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "net/records/reward.h"
#include "net/records/store.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace game::Template {
struct static_product_data;
struct static_reward_data;
}  // namespace game::Template

namespace game::shop {

/// Currencies of a price (`CostId`) and the pay types of the purchase requests.
enum CostId : int { kCostGems = 2, kCostCoins = 3 };
inline constexpr const char* kPayFree = "1";
inline constexpr const char* kPayVideo = "2";
inline constexpr const char* kPayKey = "3";
inline constexpr const char* kPayCurrency = "4";

/// Shows or hides a part that may be absent: an object, or the object of a behaviour.
inline void Show(const engine::Ref<engine::Object>& part, bool shown) {
  if (part) part->SetActive(shown);
}
template <class T>
void Show(const engine::Ref<T>& part, bool shown) {
  if (part) part->object().SetActive(shown);
}

/// The cached shop record, to be patched in place; null before the first fetch.
account::Store* CachedStore();
/// The product row of a `ProductId`, or null.
const Template::static_product_data* Product(int productId);
/// The first row of a reward group, or null.
const Template::static_reward_data* FirstReward(int group);
/// The language text of a key of the language table.
std::string Text(const std::string& key);
/// The whole number of a row of `static_config_value`; 0 when it is missing or not a number.
int Config(const char* key);
/// The balance a `CostId` is paid from.
int Balance(int costId);
/// Lowers that balance by `amount`.
void Spend(int costId, int amount);
/// Greys a button that still takes presses, its own face and with `whole` every picture on it, or gives them their
/// own look. A button given back after a press takes its own look again, so a press that leaves it locked greys it
/// anew.
void LockLook(engine::ui::Button* button, bool locked, bool whole = false);
/// Red when `balance` cannot pay `price`, white otherwise.
void ColourPrice(engine::ui::Text& price, int balance, int cost);
/// The sprite of an item of `static_item_data`: "Sprite/" and its picture; empty for none.
std::string ItemSprite(int itemId);
/// Takes in the stock entries of an answer's reward (blueprints and bottles), which carry the new totals; taking
/// them in twice changes nothing.
void TakeStocks(const account::Reward& reward);
/// Shows a reward's currencies as icons and its heroes and gear as cards under `parent`, after clearing it.
void ShowRewardItem(const account::Reward& reward, engine::Object& parent);

}  // namespace game::shop
