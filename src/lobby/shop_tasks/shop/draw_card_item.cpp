/*
 * Handles the draws of one shop chest, from the button press to the box opening. InitData picks
 * the box and copies its counts from the cached store record and the props; key and gem presses
 * check the balance, and every kind of draw then goes through Draw. Its answer step calls
 * OnClickBtnDraw, which applies the draw to the counts and starts the animation, and then Report.
 * The answer stays in AccountManager's SupplyData, which several methods read again, while the gem
 * cost travels in the member price and the guide state in ShopView's static fields. InitData has
 * to come before any press, as orderId 0 names no box.
 */
#include "lobby/shop_tasks/shop/draw_card_item.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "foundation/analytics/analysis_manager.h"
#include "foundation/services/language/multilingual_manager.h"
#include "foundation/services/sound/sfx.h"
#include "foundation/services/sound/sound_manager.h"
#include "foundation/state/game_data.h"
#include "foundation/state/player_data.h"
#include "foundation/state/props_data.h"
#include "foundation/tables/Template/static_drawbox_data.h"
#include "lobby/shell/loading_panel.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby/shell/open_box_panel.h"
#include "lobby/shell/top_info.h"
#include "lobby/shop_tasks/shop/buy_tip_panel.h"
#include "lobby/shop_tasks/shop/card_pool_show_panel.h"
#include "lobby/shop_tasks/shop/shop_goods.h"
#include "lobby/shop_tasks/shop/shop_view.h"
#include "net/account/account_manager.h"

namespace game {

REGISTER_BEHAVIOUR(DrawCardItem);

namespace {

using shop::Show;

// Language ids of the texts.
constexpr int kOneDrawText = 92, kTenDrawText = 93, kWhiteGuaranteeText = 341, kBlackGuaranteeText = 342,
              kHeroGuaranteeText = 841, kUpText = 842;
// Video placements of the white box, the black box and the others.
constexpr int kWhiteVideo = 3, kBlackVideo = 4, kOtherVideo = 0;
// Codes passed to BuySupply, not counts: "2" asks for ten draws, not two.
constexpr const char* kOneDraw = "1";
constexpr const char* kTenDraws = "2";

// An id without a text gives an empty string, so callers need no check of their own.
std::string Language(int id) { return MultilingualManager::GetValue(id).value_or(""); }

// Box keys start at 1 and list positions at 0, so the hero box, key 3, is element 2. The result
// points into the cached record, so writes through it change the cache. It is null without a
// record or a crate list, or when the list is too short for the box.
account::SupplyCrate* CachedCrate(int box) {
  account::Store* store = shop::CachedStore();
  if (!store || !store->supplyCrate || box < 1 || box > static_cast<int>(store->supplyCrate->size())) return nullptr;
  return &(*store->supplyCrate)[static_cast<std::size_t>(box - 1)];
}

/// The text of a child of `button` named `name`, or null.
engine::ui::Text* ChildText(const engine::Ref<engine::ui::Button>& button, const char* name) {
  engine::Object* child = button ? button->object().FindChild(name) : nullptr;
  return child ? child->Get<engine::ui::Text>() : nullptr;
}

// Returns a reference into the last answer, good only while SupplyData keeps that answer. The
// static empty list gives an answer without items a valid reference as well.
const std::vector<account::Backpack>& Drawn() {
  static const std::vector<account::Backpack> kNone;
  const auto& answer = AccountManager::Instance().SupplyData;
  if (!answer || !answer->body || !answer->body->reward || !answer->body->reward->backpack) return kNone;
  return *answer->body->reward->backpack;
}

/// Reason rows of the reports of the white box, the black box and ten gem draws, and the keys' item reports.
constexpr int kWhiteReason = 15, kBlackReason = 17, kTenReason = 19;
constexpr const char* kWhiteKeyItem = "12";
constexpr const char* kBlackKeyItem = "13";

// A guide without an entry counts as not done, just like one whose entry is 0.
bool GuideDone(const char* name) {
  const int* done = PlayerData::NoviceGuide.Find(name);
  return done && *done != 0;
}

}  // namespace

// Each paying button has its own LobbyRequest. The handlers read orderId and the table costs at
// the press, not here, so calling InitData with another box needs no new binding. The video press
// draws only from the callback it hands to Video.
void DrawCardItem::OnCreate() {
  freePress.Bind(button_Free, [this] {
    LoadingPanel::Open(true);
    Draw(freePress, kFree, 1);
  });
  videoPress.Bind(button_Ads, [this] {
    const int placement = orderId == kWhiteBox ? kWhiteVideo : orderId == kBlackBox ? kBlackVideo : kOtherVideo;
    videoPress.Video(placement, [this] { Draw(videoPress, kVideo, 1); });
  });
  keyPress.Bind(button_Key, [this] { PressKey(); });
  gemPress.Bind(button_Gem, [this] {
    PressGems(gemPress, *button_Gem, Template::static_drawbox_data::Tables[orderId].OneCostNum, 1);
  });
  tenPress.Bind(button_Ten, [this] {
    PressGems(tenPress, *button_Ten, Template::static_drawbox_data::Tables[orderId].TenCostNum, 2);
  });
  button_Detailed->onClick.Add(this, [this] {
    LobbyUIController::ClickAni(button_Detailed->transform(), engine::Action(this, [] {
                                  if (ShopView::Instance && ShopView::Instance->CardPoolShowPanel) {
                                    ShopView::Instance->CardPoolShowPanel->OpenPanel();
                                  }
                                }));
  });
}

// Before InitData there is no box and so no table row to read. Later shows write the texts again
// too, so they follow what the language lookup gives at that moment.
void DrawCardItem::OnShow() {
  if (orderId == 0) return;
  RefreshView();
  SetTexts();
}

// Sets orderId first, since SetTexts and RefreshView read it. Where the cached store, the crate or
// the props are missing, the matching counts keep their earlier values, 0 in a new cell.
// RefreshView has to stay last: it decides the free and video buttons again from Free and Ads,
// over the visibility set here by kind of box.
void DrawCardItem::InitData(int box) {
  orderId = box;
  if (const account::SupplyCrate* crate = CachedCrate(box)) {
    Free = crate->totallyFree;
    Ads = crate->watchAds;
  }
  if (PlayerData::PropsData) {
    Key = PlayerData::PropsData->AriesChestKey;
    GoldKey = PlayerData::PropsData->BlackChestKey;
  }
  if (const account::Store* store = shop::CachedStore()) {
    whiteGuarantee = store->whiteSheepGuarantee;
    blackGuarantee = store->blackSheepGuarantee;
    roleGuarantee = store->supplyBoxGuarantee;
  }
  const bool hero = box == kHeroBox;
  Show(button_Ads, !hero);
  Show(button_Free, !hero);
  Show(button_Key, !hero);
  Show(button_Detailed, hero);
  Show(button_Gem, hero);
  Show(button_Ten, hero);
  Show(CharC, hero);
  if (engine::Object* shadow = object().FindChild("BG/Shadow")) shadow->SetActive(!hero);
  price = Template::static_drawbox_data::Tables[box].OneCostNum;
  SetTexts();
  if (button_Key) {
    if (engine::Object* icon = button_Key->object().FindChild("Icon")) {
      if (auto* image = icon->Get<engine::ui::Image>()) image->SetSprite(box == kWhiteBox ? Key1 : Key2);
    }
  }
  Show(image_box, !hero);
  if (image_box && !hero) {
    // The lid's picture name is built from the body's: "Lobby/BoxWhite" gives "Lobby/BoxWhiteLid".
    // A new body picture therefore needs a lid picture named the same way.
    const std::string& body = box == kWhiteBox ? box1 : box2;
    image_box->SetSprite(body);
    // The chest's lid is drawn apart, as the box opening swings it.
    if (engine::Object* lid = image_box->object().FindChild("Lid")) {
      if (auto* image = lid->Get<engine::ui::Image>()) image->SetSprite(body + "Lid");
    }
  }
  if (image_BG) image_BG->SetSprite(hero ? BG3 : box == kBlackBox ? BG2 : BG1);
  RefreshView();
}

void DrawCardItem::SetTexts() {
  const auto& row = Template::static_drawbox_data::Tables[orderId];
  if (text_btnOneInfo) text_btnOneInfo->SetText(Language(kOneDrawText));
  if (text_btnTenInfo) text_btnTenInfo->SetText(Language(kTenDrawText));
  if (text_name) text_name->SetText(shop::Text(row.Name));
  if (text_info1) text_info1->SetText(shop::Text(row.Desc));
  Show(text_Up, orderId == kHeroBox);
  if (text_Up) text_Up->SetText(Language(kUpText));
}

// Each cell holds all three counts and reads the one of its box. Whatever is neither the white nor
// the black box falls to the hero count, as in the last branch of RefreshGuaranteed.
int DrawCardItem::Guarantee() const {
  return orderId == kWhiteBox ? whiteGuarantee : orderId == kBlackBox ? blackGuarantee : roleGuarantee;
}

// Redraws what a draw can change, and may be called any number of times. It reads the keys afresh
// from the props, and PressKey later relies on those values. Free, Ads and the guarantee counts
// come from the members, so they must be updated before this call.
void DrawCardItem::RefreshView() {
  if (orderId == 0) return;
  const auto& row = Template::static_drawbox_data::Tables[orderId];
  // Every box, the hero box too, offers the free and video draws the day has left.
  Show(obj_RedPointFree, Free != 0);
  Show(button_Free, Free != 0);
  Show(obj_RedPointAds, Ads != 0);
  Show(button_Ads, Ads != 0);
  if (PlayerData::PropsData) {
    Key = PlayerData::PropsData->AriesChestKey;
    GoldKey = PlayerData::PropsData->BlackChestKey;
  }
  // Keys held over keys needed: three held keys read "x3/1".
  if (engine::ui::Text* keys = ChildText(button_Key, "KeyValue")) {
    keys->SetText(fmt::format("x{}/1", orderId == kWhiteBox ? Key : GoldKey));
  }
  if (engine::ui::Text* one = ChildText(button_Gem, "Value")) {
    one->SetText(std::to_string(row.OneCostNum));
    shop::ColourPrice(*one, PlayerData::Gem, row.OneCostNum);
  }
  if (engine::ui::Text* ten = ChildText(button_Ten, "Value")) {
    ten->SetText(std::to_string(row.TenCostNum));
    shop::ColourPrice(*ten, PlayerData::Gem, row.TenCostNum);
  }
  const account::SupplyCrate* crate = CachedCrate(orderId);
  if (text_chance) {
    text_chance->object().SetActive(true);
    text_chance->SetText(fmt::format("{}/999", crate ? crate->currencyPay : 0));
  }
  // Draws still to go: with 10 in GuaranteesTimes and 3 counted, 7 is shown.
  const int left = row.GuaranteesTimes - Guarantee();
  std::string guaranteed;
  if (orderId == kHeroBox) {
    // This text, unlike the other two, is an fmt format string with the count as its one argument.
    // It is parsed at run time, so a malformed text or one asking for more arguments throws
    // fmt::format_error.
    guaranteed = fmt::format(fmt::runtime(Language(kHeroGuaranteeText)), left);
  } else {
    // The text holds one "%s", where the count goes; a format text of the table never goes to printf.
    const std::string text = Language(orderId == kWhiteBox ? kWhiteGuaranteeText : kBlackGuaranteeText);
    const std::size_t mark = text.find("%s");
    // For "In %s draws" with 7 left, the mark is at 3 and the rest starts at 5, past both
    // characters of "%s", giving "In 7 draws". A text without the mark gets the number at its end.
    guaranteed = mark == std::string::npos ? text + std::to_string(left)
                                           : text.substr(0, mark) + std::to_string(left) + text.substr(mark + 2);
    if (orderId == kWhiteBox) object().SetName("NormalDraw");
    const int held = PlayerData::PropsData ? (orderId == kWhiteBox ? PlayerData::PropsData->AriesChestKey
                                                                   : PlayerData::PropsData->BlackChestKey)
                                           : 0;
    Show(obj_RedPointKey, held != 0);
  }
  if (text_guaranteed) text_guaranteed->SetText(guaranteed);
}

// Has to run while SupplyData still holds this draw's answer, and before RefreshView, which shows
// the new count. Without an answer body the counts stay as they were.
void DrawCardItem::RefreshGuaranteed() {
  const auto& answer = AccountManager::Instance().SupplyData;
  if (!answer || !answer->body) return;
  const int count = answer->body->supplyCrateGuarantee;
  account::Store* store = shop::CachedStore();
  // Only the drawn box's count moves, so that the lobby built after a battle shows the same.
  if (orderId == kWhiteBox) {
    whiteGuarantee = count;
    if (store) store->whiteSheepGuarantee = count;
  } else if (orderId == kBlackBox) {
    blackGuarantee = count;
    if (store) store->blackSheepGuarantee = count;
  } else {
    roleGuarantee = count;
    if (store) store->supplyBoxGuarantee = count;
  }
}

// Goes by the key counts of the last refresh. Without a key the button only plays its animation
// and nothing is sent. Any box but the white one is paid for with black keys.
void DrawCardItem::PressKey() {
  const bool none = (orderId == kWhiteBox && Key == 0) || (orderId != kWhiteBox && GoldKey == 0);
  if (none) {
    LobbyUIController::ClickAni(button_Key->transform());
    return;
  }
  LoadingPanel::Open(true);
  Draw(keyPress, kKey, 1);
}

// Stores the cost in price first, because the answer step later takes that amount from the gems
// and reports it. Too few gems send nothing: at a cost of 300 with 120 held, the animation's
// callback opens the shortage tip for 180.
void DrawCardItem::PressGems(LobbyRequest& request, engine::ui::Button& button, int cost, int supplyType) {
  price = cost;
  if (PlayerData::Gem < price) {
    const int missing = price - PlayerData::Gem;
    LobbyUIController::ClickAni(button.transform(), engine::Action(this, [missing] {
                                  if (BuyTipPanel* tip = BuyTipPanel::Find()) {
                                    tip->OpenPanel(BuyTipPanel::kShortage, BuyTipPanel::kGems, missing);
                                  }
                                }));
    return;
  }
  LoadingPanel::Open(true);
  Draw(request, kGems, supplyType);
}

// No count or balance changes before the answer. The send step works on its own copies of the box
// and the codes; the answer step refers to `request`, which is a member of this cell and lives as
// long as it does. In the answer step, the first-draw flag must be set before OnClickBtnDraw reads
// it, and the top bar must be refreshed after the gems have been taken.
void DrawCardItem::Draw(LobbyRequest& request, int payType, int supplyType) {
  const int box = orderId;
  const std::string pay = std::to_string(payType);
  const std::string supply = supplyType == 2 ? kTenDraws : kOneDraw;
  request.Send(
      net::http::HttpApi::purchaseSupplyCrate,
      [box, pay, supply](engine::Action done) { AccountManager::Instance().BuySupply(box, pay, supply, done); },
      [this, &request, payType, supplyType] {
        ShopView::isFirstDraw = false;
        const auto& answer = AccountManager::Instance().SupplyData;
        if (answer && answer->body && answer->body->reward) shop::TakeStocks(*answer->body->reward);
        const std::vector<account::Backpack>& drawn = Drawn();
        // Only a key draw that brought something while guide_shop is not done counts as the guided
        // first draw; the type of its first item is kept for the guide.
        if (payType == kKey && !GuideDone("guide_shop") && !drawn.empty()) {
          ShopView::GuideDrawType = drawn.front().type;
          ShopView::isFirstDraw = true;
        }
        const int spent = price;
        OnClickBtnDraw(request, payType);
        LobbyUIController* lobby = LobbyUIController::Instance.Get();
        if (lobby && lobby->TopInfos) lobby->TopInfos->RefreshTextInfo();
        Report(payType, spent, supplyType == 2);
      });
}

// Sends the draw event for every draw, then further reports that depend on how it was paid. It
// runs after OnClickBtnDraw, so the keys and gems reported as left are those after the draw.
void DrawCardItem::Report(int payType, int spent, bool ten) const {
  const std::vector<account::Backpack>& drawn = Drawn();
  const auto& row = Template::static_drawbox_data::Tables[orderId];
  // Key and gem draws share draw_type "3"; free and video draws send their own PayType number, "1"
  // or "2", and leave both cost fields empty.
  const bool paid = payType == kKey || payType == kGems;
  std::string list;
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    list += fmt::format("{},{},{}", drawn[i].type, drawn[i].itemId.value_or(""), drawn[i].quality);
    // The bar goes between items and not after the last, so two items read "1,7,3|2,9,4".
    if (payType == kGems && orderId == kHeroBox && i + 1 < drawn.size()) list += "|";
  }
  const AnalysisParameters parameters{{"box_id", std::to_string(orderId)},
                                      {"level_int", std::to_string(GameData::level_int)},
                                      {"draw_type", paid ? "3" : std::to_string(payType)},
                                      {"draw_cost", payType == kKey    ? std::to_string(row.CostKey)
                                                    : payType == kGems ? std::to_string(row.CostId)
                                                                       : ""},
                                      {"cost_num", payType == kKey    ? "1"
                                                   : payType == kGems ? std::to_string(spent)
                                                                      : ""},
                                      {"reward_list", list}};
  VoskSingleton<AnalysisManager>::Instance().Analysis("drawbox", &parameters);
  const auto& answer = AccountManager::Instance().SupplyData;
  const account::Reward reward =
      answer && answer->body && answer->body->reward ? *answer->body->reward : account::Reward{};
  const bool white = orderId == kWhiteBox, black = orderId == kBlackBox;
  if (payType == kFree || payType == kVideo) {
    if (white || black) PlayerData::AnalysisGet(reward, white ? kWhiteReason : kBlackReason);
  } else if (payType == kKey) {
    // For the hero box a key draw ends with the draw event above.
    if (!white && !black) return;
    PlayerData::AnalysisGet(reward, white ? kWhiteReason : kBlackReason);
    const PropsData* props = PlayerData::PropsData.get();
    const int left = props ? (white ? props->AriesChestKey : props->BlackChestKey) : 0;
    PlayerData::UseGetProps("item_consume", "1", white ? kWhiteKeyItem : kBlackKeyItem, "", "1", std::to_string(left),
                            white ? "40016" : "40018");
  } else if (!ten) {
    PlayerData::AnalysisGet(reward, kBlackReason);
    PlayerData::UseGetGameCoin("gt_cost_res", "gem", "20018", drawn.empty() ? "" : drawn.front().itemId.value_or(""),
                               std::to_string(spent), std::to_string(PlayerData::Gem));
  } else {
    // Item ids joined by bars, such as "101|205"; for the other boxes the field stays empty.
    std::string ids;
    if (orderId == kHeroBox) {
      for (const account::Backpack& item : drawn) ids += (ids.empty() ? "" : "|") + item.itemId.value_or("");
    }
    PlayerData::AnalysisGet(reward, kTenReason);
    PlayerData::UseGetGameCoin("gt_cost_res", "gem", "20020", ids, std::to_string(spent),
                               std::to_string(PlayerData::Gem));
  }
}

// Applies an answered draw: guide state first, then balances and cached record, then the guarantee
// count, then the redraw, and last the animation that leads to the box opening. RefreshView shows
// only what the earlier steps have stored, so it cannot move up.
void DrawCardItem::OnClickBtnDraw(LobbyRequest& request, int payType) {
  if (SoundManager::Instance) SoundManager::Instance->PlaySE(Sfx::kButtonPress);
  // A copy, because the animation's callback uses the items later, when SupplyData may already
  // hold another answer.
  const std::vector<account::Backpack> drawn = Drawn();
  const bool guidesLeft = !GuideDone("guide_character") || !GuideDone("guide_equipment");
  // The first item's type normally stands for the whole draw. A hero gem draw can mix types, and
  // then the open guide decides: heroes while guide_character is not done, otherwise equipment.
  if (guidesLeft && !ShopView::isFirstDraw && !drawn.empty()) {
    ShopView::SecondDrawType = drawn.front().type;
    const bool mixed = std::ranges::any_of(drawn, [&](const auto& item) { return item.type != drawn.front().type; });
    if (payType == kGems && orderId == kHeroBox && mixed) {
      ShopView::SecondDrawType = !GuideDone("guide_character") ? account::kBackpackHero : account::kBackpackEquipment;
    }
  }
  account::Store* store = shop::CachedStore();
  account::SupplyCrate* crate = CachedCrate(orderId);
  switch (payType) {
    // The count is set to 0, not lowered by one, in the cell and the cached record alike, so
    // RefreshView below hides the button and its red dot.
    case kFree:
    case kVideo:
      (payType == kFree ? Free : Ads) = 0;
      if (crate) (payType == kFree ? crate->totallyFree : crate->watchAds) = 0;
      // The server's own record of the day follows; the cell keeps its counts until the lobby is built again.
      AccountManager::Instance().GetStoreData({});
      break;
    case kKey:
      // The key leaves both the props, from which RefreshView reads, and the cached store record,
      // which keeps the two in step.
      if (PlayerData::PropsData) {
        if (orderId == kWhiteBox) {
          PlayerData::PropsData->changeAriesChestKey(-1);
        } else {
          PlayerData::PropsData->changeBlackChestKey(-1);
        }
      }
      if (store) (orderId == kWhiteBox ? store->whiteSheepKey : store->blackSheepKey) -= 1;
      break;
    // Gem draws, at the cost PressGems stored: 300 gems at a price of 280 leave 20. A balance
    // below the price is left alone and does not turn negative. The shop's items are refreshed
    // after the change so that they meet the new balance.
    default:
      if (PlayerData::Gem >= price) PlayerData::Gem -= price;
      if (ShopView::Instance) ShopView::Instance->RefreshShopItem();
      break;
  }
  // Stops at zero, so the count RefreshView writes before "/999" does not turn negative through a
  // draw.
  if (crate) crate->currencyPay = std::max(0, crate->currencyPay - 1);
  RefreshGuaranteed();
  RefreshView();
  if (ShopView::Instance) ShopView::Instance->RefreshBtnRedPoint();
  // Paired with the End in the callback below, once the box opening has received the items; any
  // new path through that callback must still reach End. The loading panel is closed there too, so
  // it stays up until the animation calls back.
  request.Hold();
  LobbyUIController::ClickAni(transform(), engine::Action(this, [this, &request, drawn] {
                                LoadingPanel::Close();
                                LobbyUIController* lobby = LobbyUIController::Instance.Get();
                                if (lobby && lobby->OpenBoxPanel) lobby->OpenBoxPanel->OpenPanel(orderId, drawn);
                                request.End();
                                RefreshView();
                              }));
}

}  // namespace game
