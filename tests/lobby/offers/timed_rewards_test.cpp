// The sign-in calendars, the mailbox, the deals, the month cards and the growth fund in the real lobby scene against
// a scripted server: what each shows from the cached records, that their claims reach those records (so that a
// lobby load shows the claim and a level-up's entries), that the open mailbox is rebuilt from the list fetched after
// a claim, that a double tap claims once, and that a button comes back after a closed notice or an unpaid video.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "../shell/lobby_scene_fixture.h"
#include "engine/core/wall_clock.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "foundation/services/ads/desktop_ads.h"
#include "foundation/services/language/multilingual_manager.h"
#include "foundation/state/player_data.h"
#include "lobby/collection/role_item.h"
#include "lobby/shell/reward_on_lobby_panel.h"
#include "lobby/shell/rward_item.h"
#include "lobby/shop_tasks/mail/mail_info_panel.h"
#include "lobby/shop_tasks/mail/mail_panel.h"
#include "lobby/shop_tasks/mail_item.h"
#include "lobby/shop_tasks/offers/daily_deal_item.h"
#include "lobby/shop_tasks/offers/daily_deal_view.h"
#include "lobby/shop_tasks/offers/growth_fund_item.h"
#include "lobby/shop_tasks/offers/growth_fund_view.h"
#include "lobby/shop_tasks/offers/monthly_cards_view.h"
#include "lobby/shop_tasks/sign_in/daily_box_item.h"
#include "lobby/shop_tasks/sign_in/daily_reward_panel.h"
#include "lobby/shop_tasks/sign_in/day_reward_item.h"
#include "lobby/shop_tasks/sign_in/game_score_panel.h"
#include "lobby/shop_tasks/sign_in/rookie_panel.h"
#include "lobby/shop_tasks/sign_in/rookie_reward_item.h"
#include "net/records/daily_deal.h"
#include "net/records/growth_fund.h"
#include "net/records/mail.h"
#include "net/records/month_card.h"
#include "net/records/sign_in.h"
#include "platform/preferences/preferences.h"

namespace game {
namespace {

using testing::Envelope;

// Each test seeds the account's cached records, scripts the answers it needs, and then loads the
// lobby, whose views show what the records hold. The order matters: a record set after Load is not
// what the views were built from.
class TimedRewardsTest : public testing::LobbySceneTest {
 protected:
  // The ad settings and the fund flags are static, and the records are cached in the account. They
  // are cleared here and not at the end of a test, so a test stopped by an assertion does not hand
  // them to the next one.
  void TearDown() override {
    DesktopAds::Settings::Reset();
    PlayerData::IsLockGrowthFund2 = PlayerData::IsLockGrowthFund3 = false;
    Account().SignInData.reset();
    Account().MailData.reset();
    Account().MonthCardData.reset();
    Account().GrowthFundData.reset();
    Account().DailyDealData.reset();
    testing::LobbySceneTest::TearDown();
  }
  /// A press, its feedback and its answer.
  static void Tap(engine::ui::Button& button) {
    button.Click();
    Run(1.f);
    Settle();
    Run(0.5f);
  }
  /// Closes the reward pop-up as the player does: its pop-in is over, so a press closes it.
  static void CloseReward() {
    Run(2.f);
    Lobby().RewardOnLobbyPanel->ClosePanel();
    Run(0.5f);
  }
  // signInNum is the number of calendar days taken, today tells whether today's claim is done, and
  // cumulative is the running total of sign-ins. Emplacing replaces the whole earlier record, so
  // nothing remains from the previous case of a loop.
  static void SetCalendar(int signInNum, bool today, int cumulative) {
    account::GetSignInBody body{.signIn = account::SignIn{.cumulativeNum = cumulative, .signInNum = signInNum},
                                .signInToday = today};
    Account().SignInData.emplace().body = body;
  }
};

TEST_F(TimedRewardsTest, TheCalendarMarksTheDaysTakenAndOffersOnlyTodaysDay) {
  struct Case {
    int taken;
    bool today;
    int claimable;  // 0 for none
  };
  // With three days taken, day 4 is on offer until today's claim is made. After seven there is no
  // eighth day to offer, even though today is still unclaimed. A new calendar starts with day 1.
  const Case cases[] = {{3, false, 4}, {3, true, 0}, {7, false, 0}, {0, false, 1}};
  for (const Case& c : cases) {
    SetCalendar(c.taken, c.today, 10);
    Load({});
    Lobby().DailyRewardPanel->OpenPanel();
    for (const auto& day : Lobby().DailyRewardPanel->DayRewardItems) {
      SCOPED_TRACE(::testing::Message() << "taken " << c.taken << ", day " << day->DayIndex);
      // DayIndex counts from 1, so a claimable of 0 matches no day and the same comparison also
      // covers the cases in which nothing is on offer.
      EXPECT_EQ(day->IsCanGet, day->DayIndex == c.claimable);
      EXPECT_EQ(day->btn_click->object().ActiveSelf(), day->DayIndex == c.claimable);
      EXPECT_EQ(day->trans_tipGet->ActiveSelf(), day->DayIndex <= c.taken);
    }
    EXPECT_EQ(DailyRewardPanel::RedDot(), c.claimable != 0);
  }
}

TEST_F(TimedRewardsTest, TheLastDayShowsTheFirstWeeksHeroUntilTheWeekIsOver) {
  // Rows 7 and 8 of the daily table name groups 307 (gems) and 308 (a hero).
  for (const auto& [cumulative, group] : {std::pair{7, 308}, std::pair{8, 307}}) {
    SCOPED_TRACE(cumulative);
    SetCalendar(0, false, cumulative);
    Load({});
    Lobby().DailyRewardPanel->OpenPanel();
    const DayRewardItem& last = *Lobby().DailyRewardPanel->DayRewardItems.back();
    EXPECT_EQ(last.ShownGroup(), group);
    const auto cards = last.object().GetAllInChildren<RoleItem>(true);
    if (group == 307) {
      EXPECT_TRUE(cards.empty());
      EXPECT_TRUE(last.rewards.front()->IsActive());
      continue;
    }
    ASSERT_EQ(cards.size(), 1u);
    const RoleItem& hero = *cards.front();
    EXPECT_EQ(hero.CharId, "C006");
    EXPECT_TRUE(hero.IsActive());
    EXPECT_FLOAT_EQ(hero.transform().LocalScale().x, 1.05f);
    // The hero card brings its own button from its template. Left interactable, it could take the
    // press meant for the day.
    const auto* press = hero.object().FindChild("btn_click");
    ASSERT_NE(press, nullptr);
    EXPECT_FALSE(press->Require<engine::ui::Button>().interactable) << "the card is no button here";
    for (const auto& icon : last.rewards) EXPECT_FALSE(icon->IsActive()) << "a hero alone";
  }
}

TEST_F(TimedRewardsTest, AClaimClosedByItsNoticeGivesTheDayBackAndADoubleTapSendsOnce) {
  SetCalendar(2, false, 2);
  Load({});
  Lobby().DailyRewardPanel->OpenPanel();
  // The list counts from 0: with two days taken, index 2 is day 3, the one on offer.
  DayRewardItem& today = *Lobby().DailyRewardPanel->DayRewardItems[2];
  Script("/game/signIn", testing_http::Answer(500, "down"));
  // Both clicks come before any frame runs, so the second meets a request still under way. The
  // count of 1 further down shows that it was ignored.
  today.btn_click->Click();
  today.btn_click->Click();
  Run(1.f);
  Settle();
  ASSERT_NE(Notice(), nullptr);
  // While the notice is open the press is not finished. A button given back now would allow a
  // second claim beside the retry.
  EXPECT_FALSE(today.btn_click->interactable) << "the retry still belongs to the press";
  Press(*Notice(), "btn_Exit");
  Settle();
  EXPECT_TRUE(today.btn_click->interactable);
  EXPECT_EQ(SentTo("/game/signIn"), 1u);

  // The failing answer has to go before the good one is scripted for the same path. The count of
  // requests goes on, which is why the second claim is expected to make it 2.
  Unscript();
  Script(
      "/game/signIn",
      testing_http::Answer(
          200,
          Envelope(R"({"reward":{"diamond":20},"signIn":{"signInNum":3,"cumulativeNum":3,"cumulativeReward":[]}})")));
  Tap(*today.btn_click);
  EXPECT_EQ(SentTo("/game/signIn"), 2u);
  // The answer carries no signInToday, so the flag in the cached record has to be set by the
  // client. Without it the next load would offer a day again.
  EXPECT_TRUE(Account().SignInData->body->signInToday);
  EXPECT_FALSE(today.IsCanGet);
  EXPECT_TRUE(today.trans_tipGet->ActiveSelf());
  EXPECT_FALSE(DailyRewardPanel::RedDot());
}

TEST_F(TimedRewardsTest, NoviceDaysShowTheirStateAndTheTimeLeftAndTheFirstClosingAsksForARating) {
  namespace clock = engine::wall_clock;
  // The preference remembers on the device that the rating was asked for. It is zeroed so that an
  // earlier run does not keep the prompt from showing.
  platform::preferences::SetInt(RookiePanel::kScorePreference, 0);
  Load({});
  // Midnight, local: the next day's text reads 23h60m. The event began 7 days and 23 hours ago, give or take the
  // frames of the fetch.
  const std::int64_t now = clock::FromLocal({.year = 2026, .month = 3, .day = 9});
  clock::Simulate(now);
  // The start lies 191 hours back, and one hour is left of the eight days, or 192 hours. The five
  // seconds keep the remainder just above the hour while frames pass; without them the text could
  // already read 0 h 59 m.
  const std::int64_t start = now - (7 * 24 + 23) * clock::kHourMs + 5 * clock::kSecondMs;
  Script("/game/getNoviceSignInData",
         testing_http::Answer(
             200,
             Envelope(fmt::format(R"({{"noviceSignIn":{{"signInStatus":[2,2,1,0,0,0,0],"startTime":{}}}}})", start))));
  RookiePanel& panel = *Lobby().RookiePanel;
  panel.OpenPanel();
  // The days come from the server when the panel opens, so the answer must be in before they are
  // read.
  Settle();
  Run(0.5f);
  EXPECT_EQ(panel.Time->GetText(), "Ends in 1 h 0 m");
  const std::string next = "Tomorrow\n23h60m";
  struct Case {
    int state;
    bool button, mark, time;
    std::string text;
  };
  // The states are the first five the server sent: 2 is taken, 1 can be claimed, 0 is still to
  // come. The countdown stands on the first coming day alone; the one after it shows the word
  // without a time.
  const Case cases[] = {{2, false, true, false, ""},
                        {2, false, true, false, ""},
                        {1, true, false, false, ""},
                        {0, false, false, true, next},
                        {0, false, false, true, "Tomorrow"}};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const RookieRewardItem& day = *panel.RookieRewardItems[i];
    SCOPED_TRACE(day.DayIndex);
    EXPECT_EQ(day.State, cases[i].state);
    EXPECT_EQ(day.Btn_Get->object().ActiveSelf(), cases[i].button);
    EXPECT_EQ(day.Img_Get->ActiveSelf(), cases[i].mark);
    EXPECT_EQ(day.Time->object().ActiveSelf(), cases[i].time);
    if (cases[i].time) {
      EXPECT_EQ(day.Time->GetText(), cases[i].text);
    }
  }

  engine::Object& prompt = *Lobby().object().FindChild("GameScorePanel");
  panel.ClosePanel();
  EXPECT_TRUE(prompt.ActiveSelf()) << "the first closing on a device asks";
  // Declining also counts as having been asked, so the second closing below must leave the prompt
  // hidden.
  prompt.Require<GameScorePanel>().No();
  panel.OpenPanel();
  Settle();
  panel.ClosePanel();
  EXPECT_FALSE(prompt.ActiveSelf()) << "only once, whatever the answer was";
}

TEST_F(TimedRewardsTest, AMailClaimPaysItsAttachmentAndRebuildsTheOpenMailboxFromTheNewList) {
  account::Reward gems;
  gems.diamond = 50;
  Account().MailData.emplace().body.emplace().mail = std::vector<account::Mail>{
      {.id = 1, .activityId = 1, .reward = gems, .status = MailItem::kRead}, {.id = 2, .activityId = 1}};
  Script("/game/getMailData",
         testing_http::Answer(200, Envelope(R"({"mail":[{"id":1,"activityId":1,"reward":{"diamond":50},"status":2},
      {"id":2,"activityId":1,"status":0},{"id":3,"activityId":2,"reward":{"gold":10},"status":0}]})")));
  Load({});
  // Zeroed after the load so that the balance at the end is the attachment alone: 50 if paid once,
  // 100 if the double click had paid twice.
  PlayerData::Gem = 0;
  MailPanel& box = *Lobby().MailPanel;
  box.OpenPanel();
  Run(0.5f);
  EXPECT_EQ(box.Read->ChildCount(), 1);
  EXPECT_EQ(box.UnRead->ChildCount(), 1);

  // The argument is a position in the list, not a mail id: 0 is the mail with id 1, which is the
  // one holding the gems.
  box.MailInfoPanel->OpenPanel(0);
  box.MailInfoPanel->btn_Claim->Click();
  box.MailInfoPanel->btn_Claim->Click();
  // Two rounds of waiting, because the claim's answer is followed by a second request for the
  // list, and the mailbox is rebuilt from that.
  Run(1.f);
  Settle();
  Run(0.5f);
  Settle();
  EXPECT_EQ(SentTo("/game/updateMailStatus"), 1u);
  EXPECT_EQ(PlayerData::Gem, 50) << "the status answer pays nothing: the client adds the attachment";
  // The list fetched after the claim stands in the open mailbox at once.
  EXPECT_TRUE(box.IsActive());
  // The new list has mail 1 as claimed and mails 2 and 3 as unread. Mail 3 was not in the cached
  // record, so a count of 2 proves that the rows come from the fetched list.
  EXPECT_EQ(box.Got->ChildCount(), 1);
  EXPECT_EQ(box.UnRead->ChildCount(), 2);
  EXPECT_FALSE(box.tex_Tip->ActiveSelf());
  EXPECT_TRUE(Home().Btn_EmailRedDot->ActiveSelf()) << "mails are still listed";
  EXPECT_TRUE(box.MailInfoPanel->btn_Claim->interactable);
  // Opened again, the claimed mail's detail says so on its greyed button.
  box.MailInfoPanel->OpenPanel(0);
  Run(0.5f);
  EXPECT_FALSE(box.MailInfoPanel->btn_Claim->interactable);
  EXPECT_EQ(box.MailInfoPanel->btn_Claim->object().GetChild("Label").Require<engine::ui::Text>().GetText(), "Claimed");
}

TEST_F(TimedRewardsTest, AMailboxGroupIsItsRowsWithAGapEachAndTheListAddsItsMargin) {
  Load({});
  MailPanel& box = *Lobby().MailPanel;
  for (int i = 0; i < 3; ++i) {
    engine::Object& row = engine::Object::Create("Row", box.UnRead.Get());
    row.transform().SetSizeDelta({840.f, 100.f});
  }
  box.RefreshItem();
  // Three rows of 100 with a gap of 7 each, the last one included, make 321. The list adds 15
  // once, which gives 336; the empty groups add nothing.
  EXPECT_FLOAT_EQ(box.UnRead->transform().Size().y, 321.f);
  EXPECT_FLOAT_EQ(box.Content->transform().Size().y, 336.f);
}

TEST_F(TimedRewardsTest, AMonthCardClaimReachesTheCachedRecordSoTheNextLoadKeepsItsButtonOff) {
  Account().MonthCardData.emplace().body.emplace().monthCard =
      account::MonthCard{.monthCardLitter = 1, .monthCardPro = 1, .litterDaysLeft = 5, .proDaysLeft = 9};
  Script("/game/receiveMonthCardAward", testing_http::Answer(200, Envelope(R"({"reward":{"diamond":50}})")));
  Load({});
  Lobby().OpenView(ViewType::MonthlyCard);
  MonthlyCardsView& view = *Lobby().MonthlyCardsView;
  ASSERT_TRUE(view.btn_NorClaim->object().ActiveSelf());
  ASSERT_TRUE(view.btn_AdvClaim->object().ActiveSelf());
  view.btn_NorClaim->Click();
  // The other card is pressed while the first claim is under way. It must be ignored without
  // losing its award, so its button is checked again after the pop-up is closed.
  view.btn_AdvClaim->Click();
  Run(1.f);
  Settle();
  EXPECT_EQ(SentTo("/game/receiveMonthCardAward"), 1u) << "one claim at a time";
  CloseReward();
  EXPECT_FALSE(view.btn_NorClaim->object().ActiveSelf());
  EXPECT_TRUE(view.btn_AdvClaim->object().ActiveSelf());
  EXPECT_TRUE(view.btn_AdvClaim->interactable);
  // The answer holds the reward and no card state. The client marks the award as taken in the
  // cached record, and the load below depends on that mark.
  EXPECT_EQ(Account().MonthCardData->body->monthCard->litterDailyAward, 1);

  Load({});
  Lobby().OpenView(ViewType::MonthlyCard);
  // Looked up through the lobby again, as the reference taken above belongs to the view from
  // before this load.
  EXPECT_FALSE(Lobby().MonthlyCardsView->btn_NorClaim->object().ActiveSelf());
  EXPECT_TRUE(MonthlyCardsView::HasDailyReward()) << "the pro card's award still waits";

  // The privileges follow a switch of language at the next show.
  EXPECT_EQ(Lobby().MonthlyCardsView->tex_NorPrivilege[0]->GetText(), "Patrol income +20%");
  MultilingualManager::Instance().SwitchLanguage(LanguageKind::CHINESE);
  // The texts are written when the view is shown. Leaving for another view and returning makes
  // that happen; the switch of language alone is not relied on.
  Lobby().OpenView(ViewType::Battle);
  Lobby().OpenView(ViewType::MonthlyCard);
  EXPECT_EQ(Lobby().MonthlyCardsView->tex_NorPrivilege[0]->GetText(), "巡逻收益+20%");
  // The language manager is shared by the whole process, so the language is put back for the tests
  // that follow.
  MultilingualManager::Instance().SwitchLanguage(LanguageKind::ENGLLISH);
}

TEST_F(TimedRewardsTest, EntriesALevelUpMadeClaimableSurviveTheNextLoadAndClaimOnce) {
  Account().GrowthFundData.emplace().body.emplace().growthFund =
      account::GrowthFund{.firstAward = std::vector<int>(12, 0), .secondAward = std::vector<int>(12, 0)};
  // False stands for a paid track that is not open, despite the name: its entries stay 0 below and
  // its lock picture is shown.
  PlayerData::IsLockGrowthFund2 = false;
  Load({});
  EXPECT_FALSE(GrowthFundView::CanGetRewards());
  // Levels 3 and 5 are the first two fund levels.
  PlayerData::PlayerLevel = 5;
  // Level 5 reaches the first two entries, so positions 0 and 1 of the free track turn from 0 to 1
  // while position 2 stays 0. The change has to land in the cached record, as the load below
  // rebuilds the view from it.
  Lobby().GrowthFundView->RefreshReward(true);
  EXPECT_EQ(Account().GrowthFundData->body->growthFund->firstAward->at(1), 1);
  EXPECT_EQ(Account().GrowthFundData->body->growthFund->firstAward->at(2), 0);
  EXPECT_EQ(Account().GrowthFundData->body->growthFund->secondAward->at(0), 0) << "a closed track is left alone";

  Load({});
  PlayerData::PlayerLevel = 5;
  EXPECT_TRUE(GrowthFundView::CanGetRewards());
  GrowthFundView& fund = *Lobby().GrowthFundView;
  EXPECT_EQ(fund.freeRewards[1]->status, GrowthFundItem::kClaimable);
  EXPECT_TRUE(fund.pay1Rewards[1]->img_lock->ActiveSelf());

  Lobby().OpenView(ViewType::GrowthFund);
  Run(0.5f);
  Script("/game/receiveGrowthFundAward", testing_http::Answer(200, Envelope(R"({"reward":{"diamond":40}})")));
  GrowthFundItem& entry = *fund.freeRewards[0];
  entry.btn_click->Click();
  entry.btn_click->Click();
  Run(1.f);
  Settle();
  EXPECT_EQ(SentTo("/game/receiveGrowthFundAward"), 1u);
  EXPECT_EQ(entry.status, GrowthFundItem::kClaimed);
  // An entry in the record goes from 0, not reached, through 1, claimable, to 2, claimed. A value
  // left at 1 would offer the same reward again after the next load.
  EXPECT_EQ(Account().GrowthFundData->body->growthFund->firstAward->at(0), 2);
  EXPECT_TRUE(entry.img_Get->ActiveSelf());
}

TEST_F(TimedRewardsTest, TheFundBarStandsOnTheReachedLevel) {
  struct Case {
    int level, index;
  };
  // The index is the number of fund levels reached: none at level 1, one at level 3, and no more
  // than all twelve at level 99, however far the player is beyond the last.
  for (const Case c : {Case{1, 0}, Case{3, 1}, Case{20, 9}, Case{99, 12}}) {
    EXPECT_EQ(GrowthFundView::ReachedIndex(c.level), c.index) << c.level;
  }
  Load({});
  PlayerData::PlayerLevel = 99;
  Lobby().OpenView(ViewType::GrowthFund);
  Run(0.5f);
  // With every level reached the bar ends at 0.99 and not at 1.
  EXPECT_NEAR(Lobby().GrowthFundView->img_bar->Fill(), 0.99f, 1e-5f);
}

TEST_F(TimedRewardsTest, AnUnpaidVideoGivesTheDealBackAndAPaidOneSellsItOut) {
  account::DiscountsGiftPackage deals;
  // A watchAds of 1 means that the pack can still be had for a video; the purchase takes it to 0.
  deals.dailyGiftPackage = std::vector<account::GiftPackage>(3, {.watchAds = 1});
  deals.weeklyGiftPackage = std::vector<account::GiftPackage>(2, {.watchAds = 1});
  deals.monthlyGiftPackage = std::vector<account::GiftPackage>(2, {.watchAds = 1});
  deals.totalRechargeDay = account::TotalRechargeDay{.active = 2, .activeReward = std::vector<int>(7, 0)};
  Account().DailyDealData.emplace().body.emplace().DiscountsGiftPackage = deals;
  Load({});
  Lobby().OpenView(ViewType::DailyDeal);
  Run(0.5f);
  DailyDealView& view = *Lobby().DailyDealView;
  EXPECT_EQ(*Account().DailyDealData->body->DiscountsGiftPackage->totalRechargeDay->activeReward,
            (std::vector<int>{1, 1, 0, 0, 0, 0, 0}))
      << "the boxes the count reaches open, in the record";
  DailyDealItem& pack = *view.DailyItems[0];

  // The video cannot load, so the press ends unpaid. Nothing may be sent in that case, and the
  // pack must be ready for another try.
  DesktopAds::Settings::failLoad = true;
  Tap(*pack.btn_Select);
  EXPECT_TRUE(pack.btn_Select->interactable);
  EXPECT_EQ(SentTo("/game/purchaseDiscountsGiftPackage"), 0u);

  DesktopAds::Settings::Reset();
  PlayerData::MonthCardPro = 1;  // the ad-free card pays at once
  Tap(*pack.btn_Select);
  // Taken back as soon as the purchase is through, because the flag is static and the later
  // presses are meant to run without the card.
  PlayerData::MonthCardPro = 0;
  EXPECT_EQ(SentTo("/game/purchaseDiscountsGiftPackage"), 1u);
  EXPECT_TRUE(pack.SoldOut());
  EXPECT_TRUE(pack.obj_Got->ActiveSelf());
  EXPECT_EQ(Account().DailyDealData->body->DiscountsGiftPackage->dailyGiftPackage->front().watchAds, 0);
  // The dot on the tab goes out although the other two daily packs have not been bought.
  EXPECT_FALSE(view.btn_Daily->object().FindChild("RedPoint")->ActiveSelf());
  CloseReward();
  EXPECT_TRUE(pack.btn_Select->interactable);
  // Reads the material anew at each call, so the same check can be repeated after the button has
  // come back and after another press.
  const auto face = [&pack] { return pack.btn_Select->object().Get<engine::ui::Image>()->material; };
  EXPECT_EQ(face(), engine::render::Material::Grey) << "a sold-out pack stays greyed with its button back";
  Tap(*pack.btn_Select);
  EXPECT_EQ(face(), engine::render::Material::Grey) << "also after the sold-out toast";

  // The lobby of the next return builds the view afresh: a sold-out pack is greyed from its first show.
  Load({});
  Lobby().OpenView(ViewType::DailyDeal);
  Run(0.5f);
  EXPECT_EQ(Lobby().DailyDealView->DailyItems[0]->btn_Select->object().Get<engine::ui::Image>()->material,
            engine::render::Material::Grey);
}

TEST_F(TimedRewardsTest, OnlyAReachedBoxClaimsAndOnlyOnce) {
  // The sign-in's cumulative boxes: not earned, earned, claimed.
  account::GetSignInBody body;
  // The answer scripted below lists no boxes. Status 2 on the claimed box therefore has to come
  // from the client, which must also keep the other boxes it knows.
  body.signIn = account::SignIn{.cumulativeNum = 7,
                                .cumulativeReward = std::vector<account::CumulativeReward>{
                                    {.day = 3, .status = 2}, {.day = 7, .status = 1}, {.day = 14, .status = 0}}};
  Account().SignInData.emplace().body = body;
  Script("/game/receiveCumulativeReward",
         testing_http::Answer(200, Envelope(R"({"reward":{"gold":100},"signIn":{"cumulativeNum":7}})")));
  // The deals' days bar: two days counted open the first two boxes.
  account::DiscountsGiftPackage deals;
  // The first box is already claimed and the second still stands at 0. The count of 2 opens the
  // second when the view is built, so the record goes from {2, 0, ...} to {2, 1, ...} and, after
  // the claim, to {2, 2, ...}.
  deals.totalRechargeDay =
      account::TotalRechargeDay{.active = 2, .activeReward = std::vector<int>{2, 0, 0, 0, 0, 0, 0}};
  Account().DailyDealData.emplace().body.emplace().DiscountsGiftPackage = deals;
  Script("/game/receiveActiveAward", testing_http::Answer(200, Envelope(R"({"reward":{"gold":10}})")));
  Load({});
  Lobby().DailyRewardPanel->OpenPanel();
  // Every box shown is pressed, whatever its status, and the earned one once more after the loop.
  // The single request counted afterwards covers both rules: the wrong boxes send nothing, and a
  // claimed box does not send again.
  for (const auto& box : Lobby().DailyRewardPanel->dailyBoxItems) {
    if (box->IsActive()) Tap(*box->btn_click);
  }
  Tap(*Lobby().DailyRewardPanel->dailyBoxItems[1]->btn_click);
  EXPECT_EQ(SentTo("/game/receiveCumulativeReward"), 1u);
  EXPECT_EQ(Lobby().DailyRewardPanel->dailyBoxItems[1]->status, 2);
  EXPECT_FALSE(Lobby().DailyRewardPanel->dailyBoxItems[3]->IsActive()) << "a box the server does not list";

  CloseReward();
  Lobby().OpenView(ViewType::DailyDeal);
  Run(0.5f);
  // The same check for the days bar: all its boxes are pressed, then the freshly claimed one
  // again, and one request is expected in total.
  for (const auto& box : Lobby().DailyDealView->btn_Reward) Tap(*box);
  Tap(*Lobby().DailyDealView->btn_Reward[1]);
  EXPECT_EQ(SentTo("/game/receiveActiveAward"), 1u);
  EXPECT_EQ(*Account().DailyDealData->body->DiscountsGiftPackage->totalRechargeDay->activeReward,
            (std::vector<int>{2, 2, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(Lobby().DailyDealView->btn_Reward[1]->object().FindChild("Mask")->ActiveSelf());
}

TEST(DailyDealBarTest, TheBarStandsOnTheMarksAndFillsBetweenThem) {
  const std::vector<int> days{1, 2, 3, 4, 5, 6, 7};
  const std::vector<int> spaced{2, 4, 8, 12, 16, 20, 30};
  struct Case {
    const std::vector<int>* thresholds;
    int count;
    float fill;
  };
  // On a threshold the bar stands at that box's own mark; between two it adds the share of the
  // way, taken from one seventh of the bar. A count of 6 lies halfway from 4 to 8, so it gets the
  // second mark, 0.25, plus 0.5 / 7. Beyond the last threshold it stays at 1.
  const Case cases[] = {{&days, 0, 0.f},
                        {&days, 1, 0.125f},
                        {&days, 3, 0.42f},
                        {&days, 7, 1.f},
                        {&days, 9, 1.f},
                        {&spaced, 1, 0.5f / 7.f},
                        {&spaced, 6, 0.25f + 0.5f / 7.f},
                        {&spaced, 25, 0.85f + 0.5f / 7.f}};
  for (const Case& c : cases) {
    EXPECT_NEAR(DailyDealView::BarFill(c.count, *c.thresholds), c.fill, 1e-5f) << c.count;
  }
}

TEST(DailyDealBarTest, EachTabRenewsAtItsLocalTurn) {
  namespace clock = engine::wall_clock;
  // Sunday 30 June 2024, 22:00 local: the day, the week and the month all turn in two hours.
  const std::int64_t sunday = clock::FromLocal({.year = 2024, .month = 6, .day = 30, .hour = 22});
  for (int type : {DailyDealItem::kDaily, DailyDealItem::kWeekly, DailyDealItem::kMonthly}) {
    EXPECT_EQ(DailyDealView::SecondsToRenewal(type, sunday), 2 * 3600) << type;
  }
  // Wednesday 12 June, noon: half a day, four and a half days, eighteen and a half days.
  const std::int64_t wednesday = clock::FromLocal({.year = 2024, .month = 6, .day = 12, .hour = 12});
  EXPECT_EQ(DailyDealView::SecondsToRenewal(DailyDealItem::kDaily, wednesday), 12 * 3600);
  // The week turns on Monday at midnight. From Wednesday noon that is half a day plus Thursday to
  // Sunday.
  EXPECT_EQ(DailyDealView::SecondsToRenewal(DailyDealItem::kWeekly, wednesday), 4 * 86400 + 12 * 3600);
  // The month turns on the first: half of the 12th plus the 18 days from the 13th to the 30th.
  EXPECT_EQ(DailyDealView::SecondsToRenewal(DailyDealItem::kMonthly, wednesday), 18 * 86400 + 12 * 3600);
}

}  // namespace
}  // namespace game
