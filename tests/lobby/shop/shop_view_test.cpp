// The shop tab in the real lobby scene against a scripted server: a double tap buys once; a button comes back
// after a closed failure notice or an unpaid video; a coin pack shows its coins only on the answer, and never on a
// failure; a draw moves only its own box's guarantee count, in the cell and in the cached record, so that the lobby
// built again after a battle shows the same; the energy tip buys within the day's purchases and turns into the
// shortage tip when the gems are short.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../shell/lobby_scene_fixture.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "foundation/services/ads/desktop_ads.h"
#include "foundation/services/guide/guide_manager.h"
#include "foundation/services/language/multilingual_manager.h"
#include "foundation/state/player_data.h"
#include "foundation/state/props_data.h"
#include "lobby/collection/collection_links.h"
#include "lobby/collection/equip_info_panel.h"
#include "lobby/collection/role_info_panel.h"
#include "lobby/shell/item_data.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby/shell/open_box_panel.h"
#include "lobby/shell/reward_on_lobby_panel.h"
#include "lobby/shell/top_info.h"
#include "lobby/shell/uifx_item_flock.h"
#include "lobby/shell/un_lock_tip_panel.h"
#include "lobby/shop_tasks/shop/buy_tip_panel.h"
#include "lobby/shop_tasks/shop/card_pool_show_panel.h"
#include "lobby/shop_tasks/shop/draw_card_item.h"
#include "lobby/shop_tasks/shop/shop_item1.h"
#include "lobby/shop_tasks/shop/shop_item3.h"
#include "lobby/shop_tasks/shop/shop_view.h"
#include "net/http/http_server_manager.h"
#include "platform/preferences/preferences.h"

namespace game {
namespace {

using testing::Envelope;

// Each test seeds the account's store record, lets OpenShop build the lobby on it, presses real
// buttons and then advances simulated time with Run, Frames or Settle before it looks at the
// result. Outcomes are compared in several places that must agree: the cell on screen, the cached
// record, the player's balances, the count of requests sent and the reported events. Scripted
// answers are set before the press that asks for them. Balances, switches and the language live in
// statics or singletons, so a test that changes them relies on OpenShop, TearDown or its own last
// lines to set them again.
constexpr const char* kGoods = "/game/purchaseDailyGoods";
constexpr const char* kGold = "/game/purchaseGold";
constexpr const char* kDraw = "/game/purchaseSupplyCrate";

/// Today's shop: each box, pack and good with one free and one video claim, and the guarantee counts given.
account::StoreData Store(int white, int black, int hero) {
  // Nested optionals are filled on the way down with emplace, which returns a reference to the new
  // value, so the reference to the store stays valid while data is filled.
  account::StoreData data;
  account::Store& store = data.body.emplace().store.emplace();
  store.whiteSheepGuarantee = white;
  store.blackSheepGuarantee = black;
  store.supplyBoxGuarantee = hero;
  store.whiteSheepKey = store.blackSheepKey = 1;
  // Three equal crates, one per box. The claim counts of 1 make a single use visible as a drop to
  // 0, and tests that need another state change the returned record before they pass it to
  // OpenShop.
  store.supplyCrate = std::vector<account::SupplyCrate>(3, {.totallyFree = 1, .watchAds = 1, .currencyPay = 999});
  store.goldPurchase = std::vector<account::GoldPurchase>(3, {.totallyFree = 1, .watchAds = 1});
  store.dailyGoods.emplace();
  for (int id = 101; id <= 106; ++id) {
    // Good 101 alone has a free and a video claim. Goods 102 to 106 start with 0 of both and one
    // paid purchase, so a press on them leads to the paying path. The ids rise with the index:
    // index 1 is good 102, index 4 is good 105.
    store.dailyGoods->push_back({.productId = id, .totallyFree = id == 101, .watchAds = id == 101, .currencyPay = 1});
  }
  return data;
}

// Holds the helpers that bring the shop tab up and reach its cells. The accessors look the objects
// up at each call, which matters because Load builds the lobby again and a reference taken before
// it belongs to the earlier lobby.
class ShopViewTest : public testing::LobbySceneTest {
 protected:
  // Resets the two statics that tests here switch on, even when a test stopped early at a failed
  // ASSERT, so that the next test starts with loading videos and no month card.
  void TearDown() override {
    DesktopAds::Settings::failLoad = false;
    PlayerData::MonthCardPro = 0;
    LobbySceneTest::TearDown();
  }
  /// The lobby with this shop record, the shop tab shown and the keys and gems held.
  void OpenShop(account::StoreData store) {
    // Created just when absent, so a test may call OpenShop once per case; the keys and gems below
    // are set afresh on every call.
    if (!PlayerData::PropsData) PlayerData::PropsData = std::make_unique<PropsData>();
    PlayerData::PropsData->AriesChestKey = PlayerData::PropsData->BlackChestKey = 1;
    PlayerData::Gem = 1000;
    // The record has to be in the account before Load, because the shop's cells take their counts
    // from it as they are built.
    Account().StoreData = std::move(store);
    Load({});
    Lobby().OpenView(ViewType::Shop);
    Run(1.f);
    // The instance is checked before Shop() dereferences it on the next line. A failed ASSERT
    // returns from this helper, not from the test that called it.
    ASSERT_TRUE(ShopView::Instance);
    ASSERT_EQ(Shop().AllDraw().size(), 3u);
  }
  static ShopView& Shop() { return *ShopView::Instance; }
  static RewardOnLobbyPanel& RewardPanel() { return *Lobby().RewardOnLobbyPanel; }
  // Dereferences three levels without a check, so it needs a record that has a body and a store,
  // as one from Store() has.
  static account::Store& Cached() { return *Account().StoreData->body->store; }
  // The index is not checked and must name an existing pack; 0 is the first.
  static ShopItem3& Pack(int index) { return *Shop().AllGoldItem()[static_cast<std::size_t>(index)]; }
  // Switches to a section of the shop and gives it half a second to settle before cells are
  // pressed.
  static void ShowTab(int tab) {
    Shop().ShowTab(tab);
    Run(0.5f);
  }
  /// Closes the reward pop-up: one press skips its pop-in, the next closes it.
  static void CloseReward() {
    Run(2.f);
    RewardPanel().ClosePanel();
    Run(0.5f);
  }
};

// Both clicks fall within the same frame, so the second can be stopped only by what the first did
// at once, not by the server's answer.
TEST_F(ShopViewTest, ADoubleTapTakesTheGemGoodOnceAndItsButtonComesBackForTheVideoClaim) {
  OpenShop(Store(0, 0, 0));
  ShowTab(ShopView::kSales);
  ShopItem1& gems = *Shop().AllRandomItem().front();
  // Confirms that the first cell is good 101, the one good with a free claim; otherwise the
  // presses would take another path.
  ASSERT_EQ(gems.free, 1);
  gems.button_select->Click();
  gems.button_select->Click();
  EXPECT_FALSE(gems.button_select->interactable);
  Run(1.f);
  EXPECT_EQ(SentTo(kGoods), 1u);
  EXPECT_TRUE(RewardPanel().IsActive());
  EXPECT_EQ(Cached().dailyGoods->front().totallyFree, 0) << "the cached record counts the claim";
  EXPECT_EQ(gems.free, 0);
  // The reward pop-up is closed before the button is checked. The free claim went from 1 to 0, but
  // the video claim is still 1, so the cell must be usable again.
  CloseReward();
  EXPECT_TRUE(gems.button_select->interactable) << "a video claim is left";
}

// Runs the same press against a success and a server error, and looks at the screen twice: once
// while the request is under way and once after its answer.
TEST_F(ShopViewTest, ACoinPackShowsItsCoinsOnlyOnTheAnswerAndItsButtonComesBackAfterAFailure) {
  struct Case {
    const char* what;
    std::optional<std::string> answer;
    bool shown;
  };
  const std::vector<Case> cases = {
      {"an answer", testing_http::Answer(200, Envelope(R"({"reward":{"gold":1234}})")), true},
      {"a failure", testing_http::Answer(500, "down"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Scripted ahead of the press, and again per case, so the second round meets the 500 answer
    // instead of the 1234 coins.
    Script(kGold, c.answer);
    OpenShop(Store(0, 0, 0));
    ShowTab(ShopView::kPrimary);
    ShopItem3& pack = Pack(0);
    // Read after OpenShop and in each round, because OpenShop does not reset the coins and the
    // first round has added 1234 to them.
    const int coins = PlayerData::Coin;
    pack.button_select->Click();
    // Frames until the request has left, after the press feedback; its answer is handled a frame later at least.
    for (int frame = 0; frame < 60 && net::http::HttpServerManager::Instance().Pending() == 0; ++frame) Frames(1);
    // Guards the check that follows: if the wait loop ran out of its 60 frames with nothing under
    // way, a hidden reward panel would prove nothing.
    ASSERT_GT(net::http::HttpServerManager::Instance().Pending(), 0);
    EXPECT_FALSE(RewardPanel().IsActive()) << "nothing is shown before the answer";
    // Lets the outstanding request finish; the half second after it gives the reward panel or the
    // failure notice time to appear.
    Settle();
    Run(0.5f);
    EXPECT_EQ(RewardPanel().IsActive(), c.shown);
    if (c.shown) {
      EXPECT_EQ(PlayerData::Coin, coins + 1234);
      EXPECT_EQ(Cached().goldPurchase->front().totallyFree, 0);
      CloseReward();
    } else {
      ASSERT_NE(Notice(), nullptr);
      EXPECT_FALSE(pack.button_select->interactable) << "the notice's retry still belongs to the press";
      // Leaving the notice ends the retry, and that is what releases the pack's button for the
      // shared check after the branch.
      Press(*Notice(), "btn_Exit");
      EXPECT_EQ(PlayerData::Coin, coins);
      EXPECT_EQ(pack.Free, 1) << "nothing was claimed";
    }
    EXPECT_TRUE(pack.button_select->interactable);
  }
}

// With the free claim set to 0 the pack's next offer is its video claim, so one click starts a
// video instead of a request.
TEST_F(ShopViewTest, AnUnpaidVideoGivesTheCoinPackBackAndSendsNothing) {
  account::StoreData store = Store(0, 0, 0);
  store.body->store->goldPurchase->front().totallyFree = 0;
  OpenShop(std::move(store));
  ShowTab(ShopView::kPrimary);
  // Makes the video fail to load. The claim count must then stay at 1 and the button must return
  // without any request being sent.
  DesktopAds::Settings::failLoad = true;
  Pack(0).button_select->Click();
  Run(1.f);
  EXPECT_EQ(SentTo(kGold), 0u);
  EXPECT_TRUE(Pack(0).button_select->interactable);
  EXPECT_EQ(Pack(0).Ads, 1);
}

// Presses each box's draw twice, then compares the guarantee counts in three places: the cells,
// the cached record and the cells of a lobby built again.
TEST_F(ShopViewTest, ADrawMovesOnlyItsOwnBoxsGuaranteeHereInTheRecordAndAfterTheLobbyIsBuiltAgain) {
  Script(kDraw, testing_http::Answer(
                    200, Envelope(R"({"reward":{"backpack":[{"id":900,"itemId":"G201","type":2,"subtype":2,"quality":20,
    "lv":1,"amount":1}]},"supplyCrateGuarantee":9})")));
  struct Case {
    int box;
    std::function<void(DrawCardItem&)> press;
    /// The draw's own report and what it reports it cost.
    std::vector<std::string> reports;
  };
  const std::vector<Case> cases = {
      {1,
       [](DrawCardItem& cell) { cell.button_Key->Click(); },
       {"drawbox: box_id=1 level_int=0 draw_type=3 draw_cost=12 cost_num=1 reward_list=2,G201,20",
        "item_consume: level_int=0 item_type=1 item_id=12 item_quality= num=1 after_num=0 reason=40016"}},
      {2,
       [](DrawCardItem& cell) { cell.button_Key->Click(); },
       {"drawbox: box_id=2 level_int=0 draw_type=3 draw_cost=13 cost_num=1 reward_list=2,G201,20",
        "item_consume: level_int=0 item_type=1 item_id=13 item_quality= num=1 after_num=0 reason=40018"}},
      {3,
       [](DrawCardItem& cell) { cell.button_Ten->Click(); },
       {"drawbox: box_id=3 level_int=0 draw_type=3 draw_cost=2 cost_num=900 reward_list=2,G201,20",
        "gt_cost_res: level_int=0 res_type=gem method=20020 item_id=G201 res_num=900 res_left=100"}},
  };
  // Takes from each cell the count of its own box, in box order, so the result can be compared
  // with the expected list and with the record's three fields.
  const auto counts = [](const DrawCardItem& white, const DrawCardItem& black, const DrawCardItem& hero) {
    return std::vector<int>{white.whiteGuarantee, black.blackGuarantee, hero.roleGuarantee};
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    // Three different start values make a mix-up between boxes visible; equal ones would hide it.
    OpenShop(Store(2, 3, 4));
    std::vector<int> expected = {2, 3, 4};
    // Boxes are numbered from 1 and the list from 0. For box 2 the expected counts become 2, 9, 4,
    // where 9 is the guarantee in the scripted answer.
    expected[static_cast<std::size_t>(c.box - 1)] = 9;
    const auto& cells = Shop().AllDraw();
    // Requests and events add up over the three cases, so both are counted from here. The sizes
    // are taken after OpenShop, which keeps whatever loading the lobby sent or reported out of the
    // comparison.
    const std::size_t sent = SentTo(kDraw);
    const std::size_t reported = Events().size();
    c.press(*cells[static_cast<std::size_t>(c.box - 1)]);
    c.press(*cells[static_cast<std::size_t>(c.box - 1)]);
    Run(1.f);
    EXPECT_EQ(SentTo(kDraw), sent + 1) << "a double tap draws once";
    EXPECT_TRUE(Lobby().OpenBoxPanel->IsActive()) << "the draw opens the box";
    std::vector<std::string> reports;
    // One local copy supplies both iterators of the range below, which must come from the same
    // vector. Skipping the first entries leaves the events of this draw.
    const std::vector<std::string> events = Events();
    for (const std::string& event : std::vector(events.begin() + static_cast<std::ptrdiff_t>(reported), events.end())) {
      // Other events may be logged alongside, so the three kinds that describe a draw and its cost
      // are picked out; their order and number must still match exactly, which also shows that the
      // second tap reported nothing.
      if (event.starts_with("drawbox") || event.starts_with("item_consume") || event.starts_with("gt_cost_res")) {
        reports.push_back(event);
      }
    }
    EXPECT_EQ(reports, c.reports);
    EXPECT_EQ(counts(*cells[0], *cells[1], *cells[2]), expected);
    EXPECT_EQ(
        (std::vector<int>{Cached().whiteSheepGuarantee, Cached().blackSheepGuarantee, Cached().supplyBoxGuarantee}),
        expected);
    // The hero box is paid with gems: 1000 less 900 leaves 100, the same figure as res_left in its
    // report. The other two boxes each use up their own key and must leave the other box's key at
    // 1.
    if (c.box == 3) {
      EXPECT_EQ(PlayerData::Gem, 1000 - 900) << "the ten draws' price";
    } else {
      EXPECT_EQ(c.box == 1 ? PlayerData::PropsData->AriesChestKey : PlayerData::PropsData->BlackChestKey, 0);
      EXPECT_EQ(c.box == 1 ? PlayerData::PropsData->BlackChestKey : PlayerData::PropsData->AriesChestKey, 1);
    }

    // The lobby of the next battle's return builds the shop from the same record.
    Load({});
    // The account's record is not set again before this Load, so a count of 9 here can come only
    // from what the draw wrote into it.
    Lobby().OpenView(ViewType::Shop);
    Run(1.f);
    const auto& rebuilt = Shop().AllDraw();
    ASSERT_EQ(rebuilt.size(), 3u);
    EXPECT_EQ(counts(*rebuilt[0], *rebuilt[1], *rebuilt[2]), expected);
  }
}

// The two scripted answers carry different counts, 1 from the draw and 7 from the store record, so
// the cached value tells which of them was applied last.
TEST_F(ShopViewTest, EveryBoxOffersItsFreeAndVideoDrawsWhichFetchTheServersRecordOfTheDayAndAKeyDrawDoesNot) {
  Script(kDraw, testing_http::Answer(200, Envelope(R"({"reward":{"backpack":[]},"supplyCrateGuarantee":1})")));
  Script("/game/getStoreData", testing_http::Answer(200, Envelope(R"({"store":{"whiteSheepGuarantee":7,
    "supplyCrate":[{"totallyFree":0,"watchAds":0,"currencyPay":500}]}})")));
  struct Case {
    const char* what;
    std::size_t box;
    std::function<engine::ui::Button&(DrawCardItem&)> button;
    bool fetched;
  };
  const std::vector<Case> cases = {
      {"free", 0, [](DrawCardItem& cell) -> engine::ui::Button& { return *cell.button_Free; }, true},
      {"video", 0, [](DrawCardItem& cell) -> engine::ui::Button& { return *cell.button_Ads; }, true},
      {"the hero box's video", 2, [](DrawCardItem& cell) -> engine::ui::Button& { return *cell.button_Ads; }, true},
      {"key", 0, [](DrawCardItem& cell) -> engine::ui::Button& { return *cell.button_Key; }, false},
  };
  // Set once for all cases, since OpenShop leaves it alone; TearDown puts it back to 0.
  PlayerData::MonthCardPro = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OpenShop(Store(2, 3, 4));
    DrawCardItem& box = *Shop().AllDraw()[c.box];
    // Counted after OpenShop, so that a fetch made while the lobby loads is not taken for one
    // caused by the draw.
    const std::size_t fetches = SentTo("/game/getStoreData");
    // The same record serves all cases, so this also shows that the video draw is offered while
    // the free one is still unused.
    ASSERT_TRUE(c.button(box).object().ActiveInHierarchy()) << "offered while the day has it left";
    c.button(box).Click();
    Run(1.f);
    Settle();
    EXPECT_EQ(SentTo("/game/getStoreData"), fetches + (c.fetched ? 1 : 0));
    // After a key draw the value is 1, the guarantee from the draw's answer; after a free or video
    // draw the fetched record has replaced it with 7.
    EXPECT_EQ(Cached().whiteSheepGuarantee, c.fetched ? 7 : 1) << "the record is the server's after a fetch";
  }
}

// Energy is sold for 50 gems (30 energy) or a video (10 energy) by the configuration.
TEST_F(ShopViewTest, TheEnergyTipBuysWithinTheDaysPurchasesAndGivesTheButtonBackAsTheEnergyLands) {
  // The expected sums are built from these: 1000 gems become 950 and the energy rises by 30, or by
  // 10 for a video.
  constexpr int kPrice = 50, kForGems = 30, kForVideo = 10;
  struct Case {
    const char* what;
    int gems, gemBuys;
    bool sent;
  };
  const std::vector<Case> cases = {
      {"a purchase", 1000, 2, true},
      {"none left today", 1000, 0, false},
      {"too few gems", 20, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Script("/game/getPurchaseEnergyData",
           testing_http::Answer(200, Envelope(R"({"purchaseEnergy":{"currencyPay":)" + std::to_string(c.gemBuys) +
                                              R"(,"watchAds":0}})")));
    // OpenShop also sets the gems to 1000, so the case's own amount has to be written after it.
    OpenShop(Store(0, 0, 0));
    Lobby().OpenView(ViewType::Battle);
    PlayerData::Gem = c.gems;
    const int energy = PlayerData::Energy;
    // The top bar's plus fetches the day's purchases, then opens the tip on them.
    Lobby().TopInfos->btn_addEnergy->Click();
    Run(1.f);
    BuyTipPanel& tip = *BuyTipPanel::Find();
    ASSERT_TRUE(tip.IsActive());
    // The tip panel is shared by several kinds of offer, so its type is checked as well as its
    // being open.
    ASSERT_EQ(tip.TipType(), BuyTipPanel::kEnergy);
    EXPECT_EQ(tip.tex_BuyChance->GetText(), std::to_string(c.gemBuys));
    EXPECT_EQ(tip.tex_AdsChance->color.g, 0.f) << "no video left: red";
    const std::size_t sent = SentTo("/game/purchaseEnergy");
    tip.btn_Buy->Click();
    tip.btn_Buy->Click();
    // Waits up to 30 frames for a request to leave. In the two cases that must send nothing there
    // is none to find, and the full wait gives a wrong one time to show up.
    for (int frame = 0; frame < 30 && net::http::HttpServerManager::Instance().Pending() == 0; ++frame) Frames(1);
    Settle();
    // Kept to two frames on purpose: the energy must still be flying when the checks below look at
    // it, and a longer run would let it land.
    Frames(2);
    EXPECT_EQ(SentTo("/game/purchaseEnergy"), sent + (c.sent ? 1 : 0)) << "a double tap buys once";
    if (c.sent) {
      EXPECT_EQ(PlayerData::Energy, energy + kForGems);
      EXPECT_EQ(PlayerData::Gem, c.gems - kPrice);
      EXPECT_EQ(tip.BuyEnergyChance(), c.gemBuys - 1);
      EXPECT_FALSE(tip.IsActive());
      EXPECT_FALSE(Lobby().UIFX_ItemFlock->Active().empty()) << "the energy flies to the top bar";
      EXPECT_FALSE(tip.btn_Buy->interactable) << "until it lands";
    } else {
      EXPECT_EQ(PlayerData::Energy, energy);
      EXPECT_EQ(PlayerData::Gem, c.gems);
    }
    // Long enough for the energy to land, after which the buy button must be usable in all three
    // cases, whether or not anything was bought.
    Run(1.5f);
    EXPECT_TRUE(tip.btn_Buy->interactable);
    if (c.gems < kPrice) {
      EXPECT_TRUE(tip.IsActive());
      EXPECT_EQ(tip.TipType(), BuyTipPanel::kShortage);
      // With 20 gems against a price of 50 the tip shows 30.
      EXPECT_EQ(tip.TipValue->GetText(), std::to_string(kPrice - c.gems)) << "the gems missing";
    }
  }

  // A video's energy; an unpaid video gives the button back and buys nothing.
  Script("/game/getPurchaseEnergyData",
         testing_http::Answer(200, Envelope(R"({"purchaseEnergy":{"currencyPay":0,"watchAds":1}})")));
  // Goes on in the lobby of the last case. Pressing the plus again fetches the newly scripted day,
  // which has no gem purchase and one video left.
  Lobby().TopInfos->btn_addEnergy->Click();
  Run(1.f);
  BuyTipPanel& tip = *BuyTipPanel::Find();
  DesktopAds::Settings::failLoad = true;
  const std::size_t sent = SentTo("/game/purchaseEnergy");
  tip.btn_Ads->Click();
  Run(1.f);
  EXPECT_EQ(SentTo("/game/purchaseEnergy"), sent);
  EXPECT_TRUE(tip.btn_Ads->interactable);
  // The same button is pressed again with videos loading and the month card set, so the single
  // video claim must have survived the failed attempt.
  DesktopAds::Settings::failLoad = false;
  PlayerData::MonthCardPro = 1;
  // Read after the failed attempt, so the rise of 10 belongs to the second press alone.
  const int energy = PlayerData::Energy;
  tip.btn_Ads->Click();
  Run(2.f);
  EXPECT_EQ(SentTo("/game/purchaseEnergy"), sent + 1);
  EXPECT_EQ(PlayerData::Energy, energy + kForVideo);
  EXPECT_EQ(tip.AdsEnergyChance(), 0);
  EXPECT_EQ(Account().PurchaseEnergyData->body->purchaseEnergy->watchAds, 0) << "the cached record counts it";
  EXPECT_TRUE(tip.btn_Ads->interactable);
}

// Follows a good with no free or video claim: the cell's press opens the tip, and the tip's own
// button makes the purchase.
TEST_F(ShopViewTest, AGoodBoughtThroughItsTipIsPaidFromItsOwnCurrencyAndReportedOnce) {
  // Good 102: ten bottles for 2000 coins.
  Script(kGoods, testing_http::Answer(200, Envelope(R"({"reward":{"backpack":[]}})")));
  OpenShop(Store(0, 0, 0));
  // Set after the lobby is loaded, with 500 more than the price, so the remainder can be checked
  // in the balance and in the report's res_left.
  PlayerData::Coin = 2500;
  ShowTab(ShopView::kSales);
  ShopItem1& bottles = *Shop().AllRandomItem()[1];
  bottles.button_select->Click();
  Run(1.f);
  BuyTipPanel& tip = *BuyTipPanel::Find();
  ASSERT_EQ(tip.TipType(), BuyTipPanel::kGood);
  // Both taps come before any frame runs. One request, one price taken and one pair of reports
  // show that the second tap had no effect.
  tip.button_buy->Click();
  tip.button_buy->Click();
  Run(1.f);
  Settle();
  Run(0.5f);
  EXPECT_EQ(SentTo(kGoods), 1u);
  EXPECT_EQ(PlayerData::Coin, 500);
  EXPECT_EQ(PlayerData::Gem, 1000) << "a good priced in coins leaves the gems";
  // The good started with one paid purchase for the day; it must be used up both in the cell and
  // in the cached record.
  EXPECT_EQ(bottles.limit, 0);
  EXPECT_EQ(Cached().dailyGoods->at(1).currencyPay, 0);
  std::vector<std::string> reports;
  for (const std::string& event : Events()) {
    if (event.starts_with("gt_cost_res") || event.starts_with("item_get")) reports.push_back(event);
  }
  EXPECT_EQ(reports, (std::vector<std::string>{
                         "gt_cost_res: level_int=0 res_type=coin method=10038 item_id=3 res_num=2000 res_left=500",
                         "item_get: level_int=0 item_type=1 item_id=3 item_quality= num=1 after_num=1 reason=40037"}));
}

// Covers the two goods that open a detail panel instead of the buy tip, and checks the purchase in
// the panel, in the record and on the shelf.
TEST_F(ShopViewTest, AHeroOrGearGoodIsBoughtInItsDetailPanelAndItsCellIsSoldOutForTheDay) {
  // Good 104 is the hero C004 for 300 gems, good 105 the gear G201 for 150.
  Script(kGoods, testing_http::Answer(200, Envelope(R"({"reward":{"backpack":[]}})")));
  struct Case {
    std::size_t index;
    bool hero;
    int price;
  };
  for (const Case& c : {Case{3, true, 300}, Case{4, false, 150}}) {
    SCOPED_TRACE(c.index);
    OpenShop(Store(0, 0, 0));
    ShowTab(ShopView::kSales);
    ShopItem1& good = *Shop().AllRandomItem()[c.index];
    // A touch on the good's card reaches the good, not the card.
    engine::Vec2 corners[4];
    // The midpoint of two opposite corners is the centre of the card: corners at 0,0 and 200,100
    // would give 100,50.
    good.itemTrans->transform().WorldCorners(corners);
    engine::ui::Graphic* touched = engine::ui::Raycast((corners[0] + corners[2]) * 0.5f);
    ASSERT_NE(touched, nullptr);
    // The graphic that is hit may belong to the card drawn inside the good, so the test asks which
    // handler receives the touch rather than comparing the graphic itself.
    EXPECT_EQ(engine::ui::HandlerFor(*touched), good.button_select.Get());
    good.button_select->Click();
    Run(1.f);
    // The conditional operator needs one common type for both branches, hence the casts to the
    // shared base class.
    ItemInfoPanel* panel = c.hero ? static_cast<ItemInfoPanel*>(CollectionLinks::Find<RoleInfoPanel>())
                                  : static_cast<ItemInfoPanel*>(CollectionLinks::Find<EquipInfoPanel>());
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsActive()) << "its own detail panel, in shop mode";
    // The order id counts from 1 while the index counts from 0, so good 104 at index 3 has order
    // id 4.
    EXPECT_EQ(panel->shopItemOrderId, static_cast<int>(c.index) + 1);
    EXPECT_FALSE(BuyTipPanel::Find()->IsActive());
    const std::size_t sent = SentTo(kGoods);
    panel->object().GetChild("Body/btn_buy").Require<engine::ui::Button>().Click();
    Run(1.f);
    Settle();
    Run(0.5f);
    EXPECT_EQ(SentTo(kGoods), sent + 1);
    // OpenShop restored the gems to 1000 for this case, so the hero leaves 700 and the gear 850.
    EXPECT_EQ(PlayerData::Gem, 1000 - c.price);
    EXPECT_EQ(Cached().dailyGoods->at(c.index).currencyPay, 0);
    EXPECT_EQ(good.limit, 0) << "the shelf's cell is sold out too";
    EXPECT_FALSE(good.button_select->interactable);
    CloseReward();
  }
}

TEST_F(ShopViewTest, ThePoolShowsEachQualitysShareOfTheHeroBoxInThePlayersLanguage) {
  OpenShop(Store(0, 0, 0));
  // The hero box's group 703: four uncommon heroes and three rare ones, each of weight 1000.
  EXPECT_EQ(CardPoolShowPanel::ChancesText(703), "Uncommon 57.1%   Rare 42.9%");
  EXPECT_EQ(CardPoolShowPanel::ChancesText(0), "") << "no group, no chances";
  // Switched before the panel opens, as the text is checked in the language current at opening.
  // The manager is a singleton, so the last line of the test switches back.
  MultilingualManager::Instance().SwitchLanguage(LanguageKind::CHINESE);
  Shop().CardPoolShowPanel->OpenPanel();
  EXPECT_EQ(Shop().CardPoolShowPanel->tex_Chances->GetText(), "优秀 57.1%   精良 42.9%");
  MultilingualManager::Instance().SwitchLanguage(LanguageKind::ENGLLISH);
}

TEST_F(ShopViewTest, ASwitchOfLanguageReachesTheCellsWhenTheShopIsShownAgain) {
  OpenShop(Store(0, 0, 0));
  ShopItem1& gems = *Shop().AllRandomItem().front();
  ASSERT_EQ(gems.text_name->GetText(), "Gem Pouch");
  // The settings are opened from the home tab, so the shop is shown again after the switch.
  MultilingualManager::Instance().SwitchLanguage(LanguageKind::CHINESE);
  Lobby().OpenView(ViewType::Battle);
  // The trip to another view and back is what refreshes the texts; the lobby is not loaded again,
  // so the cell taken before the switch can still be read.
  Lobby().OpenView(ViewType::Shop);
  Run(0.5f);
  EXPECT_EQ(gems.text_name->GetText(), "钻石袋");
  EXPECT_EQ(Pack(0).text_tip->GetText(), "金币袋");
  MultilingualManager::Instance().SwitchLanguage(LanguageKind::ENGLLISH);
}

// Plays the shop's tutorial across two visits: on the first it holds the scroll and stays
// unfinished, on the second, with a chapter record present, it ends and tells the server once.
TEST_F(ShopViewTest, TheShopTutorialHoldsTheScrollOnTheFirstBoxOnceAndEndsAfterTheFirstChapterIsSurvived) {
  // The tutorial's draw gave equipment, and the first chapter has since been survived for three minutes.
  PlayerData::NoviceGuide["guide_shop"] = 0;
  platform::preferences::SetInt("guide_shop", 2);
  ShopView::GuideDrawType = 2;
  // The guide manager is created before OpenShop, so it already exists when the shop is built and
  // shown.
  engine::Object::Create("Guides").Add<GuideManager>();
  OpenShop(Store(0, 0, 0));
  engine::ui::ScrollView& scroll = *Shop().scrollRect;
  // Reads the position at each call, since it is compared once after the first visit and again
  // after the second.
  const auto position = [&scroll] { return scroll.VerticalPosition(); };
  EXPECT_TRUE(scroll.locked) << "held while the tutorial runs";
  EXPECT_NEAR(position(), 0.21f, 1e-3f);
  EXPECT_EQ(PlayerData::NoviceGuide["guide_shop"], 0) << "the first chapter has no record yet";

  // Makes sure there is a first chapter before front() is used, which is undefined on an empty
  // container.
  ASSERT_FALSE(PlayerData::AllLevelMap.empty());
  PlayerData::AllLevelMap.front().Record = 180;
  // Moved away from 0.21 by hand; if the tutorial scrolled again on the second visit, the position
  // would not still be 1.
  scroll.SetVerticalPosition(1.f);
  Lobby().OpenView(ViewType::Battle);
  Lobby().OpenView(ViewType::Shop);
  Run(1.f);
  Settle();
  Run(1.f);
  EXPECT_NEAR(position(), 1.f, 1e-3f) << "the tutorial's scroll runs once a lobby";
  EXPECT_EQ(SentTo("/user/noviceGuide"), 1u);
  EXPECT_EQ(PlayerData::NoviceGuide["guide_shop"], 1);
  EXPECT_FALSE(scroll.locked);
  EXPECT_TRUE(Lobby().UnLockTipPanel->IsActive()) << "the equipment it drew opens the equipment tab's notice";
  // TearDown in this class does not cover the draw type or the stored preference, so the test
  // clears both itself.
  ShopView::GuideDrawType = 0;
  platform::preferences::SetInt("guide_shop", 0);
}

// Needs no lobby, as the text comes from a static function. A rebate of 0.75 means paying 75
// percent, so 25 percent is off; text that is not a number from start to end, such as 0.8x, gives
// an empty string.
TEST(ShopItem1Test, TheDiscountIsTheRebatesShareOffAndEmptyForNoNumber) {
  const std::vector<std::pair<std::string, std::string>> cases = {{"0.8", "-20%"}, {"0.75", "-25%"}, {"0.5", "-50%"},
                                                                  {"", ""},        {"cheap", ""},    {"0.8x", ""}};
  for (const auto& [rebate, text] : cases) EXPECT_EQ(ShopItem1::DiscountText(rebate), text) << rebate;
}

}  // namespace
}  // namespace game
