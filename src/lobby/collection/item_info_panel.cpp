/*
 * Shows one item's level, quality, skills and next upgrade cost, either as an owned item with
 * upgrade buttons or as a shop product with a buy button. Both ways of opening set
 * `shopItemOrderId` before `refreshView`, which reads the item through `Current` and rewrites the
 * widgets. A press holds its `LobbyRequest`, plays the feedback and then sends; a path that sends
 * nothing has to call `End`, or the button stays held. Answers first change the player's state and
 * then the display, so that redrawn numbers are the new ones.
 */
#include "lobby/collection/item_info_panel.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "foundation/services/interface/ui_const.h"
#include "foundation/services/language/multilingual_manager.h"
#include "foundation/services/sound/sfx.h"
#include "foundation/state/player_data.h"
#include "foundation/tables/Template/static_gearskill_data.h"
#include "foundation/tables/Template/static_product_data.h"
#include "foundation/tables/Template/static_reward_data.h"
#include "foundation/tables/tab_get.h"
#include "foundation/utility/vosk_algo.h"
#include "lobby/collection/card_face.h"
#include "lobby/collection/collection_links.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby/shell/reward_on_lobby_panel.h"
#include "lobby/shop_tasks/shop/buy_tip_panel.h"
#include "lobby/shop_tasks/shop/shop_item1.h"
#include "lobby/shop_tasks/shop/shop_view.h"
#include "net/account/account_manager.h"

namespace game {

namespace {

/// The quality from which each skill slot, green to red, is unlocked.
constexpr int kSkillThresholds[] = {20, 30, 40, 50, 60};
/// The locked look of a skill text.
constexpr const char* kLockedSkill = "<color=#314148>";
/// Pay type of a purchase for gems or coins.
constexpr const char* kPayWithCurrency = "4";
/// Short numbers in red.
constexpr const char* kShort = "<color=#FF0000>";
// Follows the number in red, so that the needed amount after it is white again.
constexpr const char* kPlain = "<color=#FFFFFF>";
// The `CostId` of a product priced in gems.
constexpr int kGemCost = 2;

AccountManager& Account() { return AccountManager::Instance(); }

// A slot past the end takes the last sprite: with 3 sprites, slot 4 gets index 2. The empty name
// is static because the function returns a reference.
const std::string& SpriteOf(const std::vector<std::string>& sprites, int slot) {
  static const std::string kNone;
  if (sprites.empty()) return kNone;
  return sprites[std::min<std::size_t>(static_cast<std::size_t>(slot), sprites.size() - 1)];
}

void SetShown(engine::Object* object, bool shown) {
  if (object) object->SetActive(shown);
}

// For widgets, which are shown and hidden through their object; plain objects go to the overload
// above by pointer. Both ignore null.
template <class T>
void SetShown(const engine::Ref<T>& part, bool shown) {
  if (part) part->object().SetActive(shown);
}

}  // namespace

void ItemInfoPanel::OnCreate() { WireButtons(); }

void ItemInfoPanel::WireButtons() {
  // Each waiting button keeps off from the press to the answer, and comes back when the request is given up.
  const auto upgradeOn = [this](LobbyRequest& request, const engine::Ref<engine::ui::Button>& button, int type) {
    // The request is captured by reference and must outlive the button's handler; the button
    // reference is copied into it.
    request.Bind(button, [this, &request, button, type] {
      // Held before the feedback starts, so a second click during the feedback cannot start
      // another request.
      request.Hold();
      CollectionLinks::Press(button->transform(), {this, [this, &request, type] { Upgrade(request, type); }});
    });
  };
  upgradeOn(upgradeRequest, btn_upgrade, kOneLevel);
  upgradeOn(oneClickRequest, btn_OCUpgrade, kAsFarAsGranted);
  useRequest.Bind(btn_use, [this] {
    useRequest.Hold();
    CollectionLinks::Press(btn_use->transform(), {this, [this] { OnUse(); }});
  });
  buyRequest.Bind(btn_buy, [this] {
    buyRequest.Hold();
    CollectionLinks::Press(btn_buy->transform(), {this, [this] { Buy(); }});
  });
  // The reset waits on nothing here: its own panel sends the request.
  if (btn_res) {
    btn_res->onClick.Add(this, [this] { CollectionLinks::Press(btn_res->transform(), {this, [this] { OnReset(); }}); });
  }
  if (btn_close) btn_close->onClick.Add(this, [this] { ClosePanel(); });
}

// The second child is what pops in. Without one, `after` is not run either.
void ItemInfoPanel::PopIn(engine::Action after) {
  if (object().ChildCount() > 1) {
    LobbyUIController::PopupAni(object().Child(1).transform(), std::move(after));
  }
}

void ItemInfoPanel::OpenOwned(bool withUse, bool resetShown) {
  shopItemOrderId = 0;
  // Effects are switched off while opening, so those left on by an earlier upgrade do not show up
  // with the next item.
  StopFxs();
  object().SetActive(true);
  ShowButtons(true, withUse, resetShown);
  refreshView();
}

// `orderId` is the key of the product row, not a place in a list. `action` runs last, when the
// panel is already filled.
void ItemInfoPanel::OpenShop(int orderId, engine::Action action) {
  shopItemOrderId = orderId;
  StopFxs();
  object().SetActive(true);
  ShowButtons(false, false, false);
  const auto& row = Template::static_product_data::Tables[orderId];
  if (btn_buy && btn_buy->object().ChildCount() > 1) {
    if (auto* price = btn_buy->object().Child(1).Get<engine::ui::Text>()) {
      price->SetText(fmt::format("{}", row.CostNum));
      // Red only warns: the button still works, and `Buy` answers a shortage with a tip.
      price->color =
          PlayerData::Gem >= row.CostNum ? engine::Color{1.f, 1.f, 1.f, 1.f} : engine::Color{1.f, 0.f, 0.f, 1.f};
    }
  }
  refreshView();
  if (action) action();
}

// `withUse` and `resetShown` count only for an owned item; a shop product has the buy button
// alone.
void ItemInfoPanel::ShowButtons(bool owned, bool withUse, bool resetShown) {
  SetShown(btn_use, owned && withUse);
  SetShown(btn_upgrade, owned);
  SetShown(btn_OCUpgrade, owned);
  SetShown(btn_res, owned && resetShown);
  SetShown(btn_buy, !owned);
  SetShown(tran_useRoot.Get(), owned);
}

void ItemInfoPanel::refreshView() {
  const Shown item = Current();
  WriteStats();
  if (text_Level) {
    // The first tag colours the level and the second sets the slash and maximum back to white;
    // level 12 of 50 reads "12/50" after "Lv.".
    text_Level->SetText(fmt::format("Lv.<color=#55FF00>{}<color=#FFFFFF>/{}", item.level, item.maxLevel));
  }
  ShowQuality(item.quality, nullptr, trans_quaImg.Get(), text_quaUp.Get());
  if (img_qualityBg) img_qualityBg->color = UIConst::GetQualityColor(item.quality);
  WriteSkills(item);
  // Must follow `WriteSkills`, because the row heights come from the line counts of the texts just
  // written.
  FitSkillInfosView();
  // The pair holds coins first, then material, for the step up from the present level. Both cost
  // lines below read these fields.
  std::tie(needCoin, needMaterial) = StepCost(item.level);
  // Coins are written short past 9999; the material always in full.
  if (text_needCoin) {
    WriteCost(*text_needCoin, img_coinBar.Get(), PlayerData::Coin, PlayerData::GetValueShowText(PlayerData::Coin),
              needCoin);
  }
  if (text_needDrawings) {
    const int held = MaterialHeld();
    WriteCost(*text_needDrawings, img_drBar.Get(), held, std::to_string(held), needMaterial);
  }
}

void ItemInfoPanel::WriteSkills(const Shown& item) {
  const int quality = static_cast<int>(item.quality);
  for (std::size_t slot = 0; slot < Skills.size() && slot < item.skills.size(); ++slot) {
    engine::ui::Image* icon = Skills[slot].Get();
    if (!icon) continue;
    const int id = item.skills[slot];
    // Reaching the threshold is enough: quality 40 unlocks the first three slots (20, 30, 40) and
    // leaves the last two locked.
    const bool unlocked = quality >= kSkillThresholds[slot];
    SetShown(icon->object().Parent(), id != 0);
    icon->SetSprite(SpriteOf(unlocked ? UIConst::QualityDot : UIConst::QualityLock, static_cast<int>(slot)));
    if (slot >= TextInfos.size() || !TextInfos[slot]) continue;
    // A slot without a skill has no row to describe.
    if (id == 0) {
      TextInfos[slot]->SetText("");
      continue;
    }
    const std::string description = LanguageText(Template::static_gearskill_data::Tables[id].SkillDesc);
    // A locked skill loses its own colour tags first, since they would otherwise break through the
    // single locked colour.
    TextInfos[slot]->SetText(unlocked && icon->object().ActiveSelf()
                                 ? description
                                 : kLockedSkill + VoskAlgo::RemoveRichTextColor(description, true));
  }
}

void ItemInfoPanel::FitSkillInfosView() {
  for (const auto& text : TextInfos) {
    if (!text || !text->object().ActiveSelf()) continue;
    // Height grows with the wrapped lines: a text of 3 lines gets 3 * `kSkillLine`, and its row
    // `kSkillRowMargin` more.
    const float height = kSkillLine * static_cast<float>(text->LineCount());
    engine::Transform& place = text->transform();
    place.SetSizeDelta({place.SizeDelta().x, height});
    // The row is the text's grandparent.
    engine::Object* parent = text->object().Parent();
    if (engine::Object* row = parent ? parent->Parent() : nullptr) {
      row->transform().SetSizeDelta({row->transform().SizeDelta().x, height + kSkillRowMargin});
    }
  }
  if (!skillContent) return;
  float total = kSkillContentMargin;
  // Summed only after the loop above, because it adds up the row heights set there.
  for (int i = 0; i < skillContent->ChildCount(); ++i) total += skillContent->Child(i).transform().SizeDelta().y;
  skillContent->transform().SetSizeDelta({skillContent->transform().SizeDelta().x, total});
}

void ItemInfoPanel::WriteCost(engine::ui::Text& text, engine::ui::Image* bar, int have, const std::string& shown,
                              int need) {
  // `have` decides and `shown` is only its written form. Holding 50 of 200 gives a red 50 and a
  // bar a quarter full; 300 of 200 gives plain text and a full bar. A need of 0 also counts as
  // met, which keeps the division below away from zero.
  text.SetText(have < need ? fmt::format("{}{}{}/{}", kShort, shown, kPlain, need) : fmt::format("{}/{}", shown, need));
  if (!bar) return;
  // Real division: a bar fills by the share held.
  const float width = have < need ? static_cast<float>(have) / static_cast<float>(need) * BarWidth() : BarWidth();
  bar->transform().SetSizeDelta({width, kBarHeight});
}

bool ItemInfoPanel::CanAfford(const Shown& item) const {
  const auto [coins, material] = StepCost(item.level);
  // Holding exactly the cost is enough, the same limit at which `WriteCost` stops showing red.
  return PlayerData::Coin >= coins && MaterialHeld() >= material;
}

void ItemInfoPanel::Upgrade(LobbyRequest& request, int upgradeType) {
  const Shown item = Current();
  // The level is tested first, so no step cost is looked up for an item already at its maximum.
  if (item.level >= item.maxLevel || !CanAfford(item)) {
    request.End();
    return;
  }
  CollectionLinks::Busy(true);
  // Id and level are copied now because the panel may show another item by the time the answer
  // arrives; `Upgraded` compares the id.
  const int id = item.itemId;
  const int level = item.level;
  request.Send(
      net::http::HttpApi::itemUpgrade,
      [id, upgradeType](engine::Action done) { Account().ItemUpgrade(id, upgradeType, std::move(done)); },
      [this, id, level, upgradeType] { Upgraded(id, level, upgradeType); });
}

void ItemInfoPanel::Upgraded(int itemId, int level, int upgradeType) {
  const auto& kept = Account().ItemUpgradeData;
  // Goes no further when the answer has no body or the panel has moved on to another item, whose
  // level must not be overwritten.
  if (!kept || !kept->body || Current().itemId != itemId) return;
  const account::ItemUpgradeBody& answer = *kept->body;
  // A fallback for an answer that does not list the item: one level counts as gained, while levels
  // granted at once count as none.
  int reached = upgradeType == kOneLevel ? level + 1 : level;
  // Read before the loop, since `TakeMaterialTotal` changes what is held, and the amount spent is
  // worked out from the difference.
  const int before = MaterialHeld();
  bool stockGiven = false;
  for (const account::Backpack& entry : answer.backpack.value_or(std::vector<account::Backpack>{})) {
    // The id alone does not settle it: a stock entry is never taken for the item, even if the ids
    // are equal.
    if (entry.id == itemId && !account::IsStock(entry)) {
      reached = entry.lv;
    } else if (account::IsStock(entry)) {
      // The amount is the new total, not a difference.
      TakeMaterialTotal(entry.amount);
      stockGiven = true;
    }
  }
  // One level costs its step, also when the answer leaves out the stock's new total; the levels the server grants
  // at once cost only what its total says, and nothing without one.
  const bool oneLevel = upgradeType == kOneLevel;
  // Uses the level from before the upgrade, as that is the step paid for: 30 held and a step of 12
  // leave 18.
  if (!stockGiven && oneLevel) TakeMaterialTotal(before - StepCost(level).second);
  if (oneLevel) UpgradeGuideStep();
  PlayFxs();
  TakeLevel(reached);
  // One level reports the material spent; the levels granted at once the stock's signed change.
  std::optional<int> material;
  if (oneLevel) {
    // With 30 before and 18 after, one level reports 12, and the other branch would report -12.
    material = before - MaterialHeld();
  } else if (stockGiven) {
    material = MaterialHeld() - before;
  }
  // `material` stays empty when levels were granted at once and the answer named no stock. Gold is
  // reported without its sign.
  ReportCost(std::abs(answer.gold), material);
  CollectionLinks::RefreshTopBar();
  refreshView();
}

// Goes from the product to its reward and takes the item of the first reward row; a reward without
// rows gives an empty id.
std::string ItemInfoPanel::ProductItemId() const {
  const auto& product = Template::static_product_data::Tables[shopItemOrderId];
  const std::vector<int> rows = TabGet::Get_static_reward_data_ORDERIDs(product.Reward);
  return rows.empty() ? std::string() : Template::static_reward_data::Tables[rows.front()].ItemId;
}

void ItemInfoPanel::Buy() {
  const auto& product = Template::static_product_data::Tables[shopItemOrderId];
  // Heroes and equipment are sold for gems only; the content compiler refuses any other price.
  if (product.CostId != kGemCost || PlayerData::Gem < product.CostNum) {
    // Nothing is sent on this path, so the button held at the press has to be given back here.
    buyRequest.End();
    object().SetActive(false);
    // The shortage tip names the gems missing and leads to the gem packs.
    if (auto* tip = CollectionLinks::Find<BuyTipPanel>()) {
      // A price of 300 with 120 gems held names 180. The lower bound of 0 covers a product refused
      // for its `CostId` although the gems would do.
      tip->OpenPanel(BuyTipPanel::kShortage, BuyTipPanel::kGems, std::max(0, product.CostNum - PlayerData::Gem));
    }
    return;
  }
  // Copied for the answer, because `shopItemOrderId` changes if the panel is opened for something
  // else meanwhile.
  const int productId = product.ProductId;
  const int gems = product.CostNum;
  buyRequest.Send(
      net::http::HttpApi::purchaseDailyGoods,
      [productId](engine::Action done) { Account().BuyRandomItem(productId, kPayWithCurrency, std::move(done)); },
      [this, productId, gems] {
        object().SetActive(false);
        const auto& kept = Account().BuyRandomItemData;
        if (auto* rewards = CollectionLinks::Find<RewardOnLobbyPanel>(); rewards && kept && kept->body) {
          // `AfterPurchase` is handed to the reward panel as its action, so it is not called
          // directly when that panel or the answer's body is absent.
          rewards->OpenPanel(kept->body->reward.value_or(account::Reward{}), {this, [this] { AfterPurchase(); }});
        }
        // Taken off before `RefreshTopBar`, so that the bar is redrawn with the gems that are
        // left.
        PlayerData::Gem -= gems;
        Bought(gems);
        CollectionLinks::RefreshTopBar();
        SoldOut(productId);
      });
}

void ItemInfoPanel::SoldOut(int productId) {
  auto& store = Account().StoreData;
  // Each layer of the cached shop record may be absent; without the list of goods there is nothing
  // to mark.
  if (!store || !store->body || !store->body->store || !store->body->store->dailyGoods) return;
  auto& goods = *store->body->store->dailyGoods;
  ShopView* shop = ShopView::Instance.Get();
  // The good is sold out for today, in the cached record and in the shop's cell at the same place.
  for (std::size_t index = 0; index < goods.size(); ++index) {
    if (goods[index].productId != productId) continue;
    goods[index].currencyPay = 0;
    // The record above is changed even when the shop does not exist or has fewer cells. The loop
    // then goes on, so a product listed twice is marked in both places.
    if (!shop || index >= shop->AllRandomItem().size()) continue;
    if (ShopItem1* cell = shop->AllRandomItem()[index].Get()) {
      cell->RefreshLimit();
      cell->RefreshView();
    }
  }
}

// Being shown is what starts the effects; they stay on until `StopFxs`, which opening and
// `ClosePanel` call.
void ItemInfoPanel::PlayFxs() {
  for (const auto& fx : Fxs) SetShown(fx.Get(), true);
}

void ItemInfoPanel::StopFxs() {
  for (const auto& fx : Fxs) SetShown(fx.Get(), false);
}

void ItemInfoPanel::ClosePanel() {
  CollectionLinks::PlaySound(Sfx::kButtonBack);
  StopFxs();
  object().SetActive(false);
}

}  // namespace game
