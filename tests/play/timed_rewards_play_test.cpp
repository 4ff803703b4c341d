// The veteran's timed rewards through the whole game and its server, by taps: today's sign-in, a novice day, a mail,
// a video deal of each tab, a month card's gems and a growth-fund entry. Client and server agree on the wallet and
// the stocks after every claim and after a restart; the clock then moves over a midnight, a Monday and the first of
// a month, and each restart finds what that turn renews offered again. A week of sign-ins ends on the hero card the
// last day shows, which the server pays.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "drive/driver.h"
#include "engine/core/error.h"
#include "engine/core/wall_clock.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "foundation/services/language/multilingual_manager.h"
#include "foundation/state/backpack_item_data.h"
#include "foundation/state/game_data.h"
#include "foundation/state/player_data.h"
#include "foundation/state/props_data.h"
#include "lobby/collection/role_item.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby/shop_tasks/mail/mail_panel.h"
#include "lobby/shop_tasks/mail_item.h"
#include "lobby/shop_tasks/offers/daily_deal_view.h"
#include "lobby/shop_tasks/offers/growth_fund_view.h"
#include "lobby/shop_tasks/offers/monthly_cards_view.h"
#include "lobby/shop_tasks/sign_in/daily_reward_panel.h"
#include "lobby/shop_tasks/sign_in/day_reward_item.h"
#include "lobby/shop_tasks/sign_in/game_score_panel.h"
#include "lobby/shop_tasks/sign_in/rookie_panel.h"
#include "lobby/shop_tasks/sign_in/rookie_reward_item.h"
#include "net/account/account_manager.h"
#include "net/records/daily_deal.h"

namespace {

namespace clock = engine::wall_clock;
using game::AccountManager;

constexpr const char* kHome = "Canvas/Lobby/Views/LobbyView/";
/// The fund entry claimed: the ninth level's, at position 8.
constexpr std::size_t kFundEntry = 8;

/// The stocks a claim here can bring, as the client holds them.
std::vector<int> Stocks() {
  const game::PropsData& props = *game::PlayerData::PropsData;
  return {props.AriesChestKey, props.BlackChestKey, props.ResurrectionCoin, props.Gene};
}

/// Video takes left on the first pack of a tab.
int FirstPackVideos(int tab) {
  const auto& kept = AccountManager::Instance().DailyDealData;
  const auto& deals = *kept->body->DiscountsGiftPackage;
  const auto& list = tab == 1 ? deals.dailyGiftPackage : tab == 2 ? deals.weeklyGiftPackage : deals.monthlyGiftPackage;
  return list->front().watchAds;
}

class TimedRewardsPlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::TakeErrors();
    folder = std::filesystem::temp_directory_path() / fmt::format("hordefall-timed-{}", ::getpid());
    std::filesystem::remove_all(folder);
    Launch(0);
  }
  void TearDown() override {
    driver.reset();
    for (const auto& [guide, done] : game::PlayerData::NoviceGuide) game::PlayerData::NoviceGuide[guide] = 0;
    game::PlayerData::Coin = game::PlayerData::Gem = game::PlayerData::Energy = 0;
    game::PlayerData::LockLevelCount = game::PlayerData::NowSelectLevel = 1;
    std::filesystem::remove_all(folder);
    EXPECT_EQ(engine::ErrorCount(), 0);
  }
  /// Starts the game on the same data; `nowMs` continues the clock of an earlier run (0: the driver's start).
  void Launch(std::int64_t nowMs) {
    driver.reset();
    for (const auto& [guide, done] : game::PlayerData::NoviceGuide) game::PlayerData::NoviceGuide[guide] = 0;
    std::string error;
    driver = drive::Driver::Open({.dataFolder = folder.string(), .account = "veteran"}, error);
    ASSERT_TRUE(driver) << error;
    // Before the first frame, so that the login already sees the later day.
    if (nowMs != 0) clock::Simulate(nowMs);
    Run("until Lobby 60\nwait 2");
    // The patrol opens by itself at the first load of a process.
    if (driver->Run("tap Canvas/Lobby/PatrolPanel/Body/Button_close").ok) Run("wait 1");
  }
  void Run(std::string_view script) {
    std::string error;
    EXPECT_TRUE(driver->RunScript(
        script, [](const std::string&) {}, error))
        << error;
  }
  void Tap(const std::string& path, float seconds = 1.5f) { Run(fmt::format("tap {}\nwait {}", path, seconds)); }
  void CloseReward() { Tap("Canvas/Lobby/RewardOnLobbyPanel/Btn_close", 1.f); }
  /// The wallet the game shows is the server's.
  void ExpectAgreement(const char* after) {
    const nlohmann::json state = nlohmann::json::parse(driver->State());
    EXPECT_EQ(state["wallet"], state["server_wallet"]) << after;
  }
  /// Restarts at the same moment: the wallet and the stocks are what the server kept.
  void ExpectRestartAgrees() {
    const nlohmann::json before = nlohmann::json::parse(driver->State());
    const std::vector<int> stocks = Stocks();
    Launch(clock::NowMs());
    const nlohmann::json after = nlohmann::json::parse(driver->State());
    EXPECT_EQ(after["wallet"]["coins"], before["wallet"]["coins"]);
    EXPECT_EQ(after["wallet"]["gems"], before["wallet"]["gems"]);
    EXPECT_EQ(Stocks(), stocks) << "the stocks the client added are the server's";
    ExpectAgreement("the restart");
  }
  /// Moves the clock a minute past a local turn, a day at most a command.
  void MoveTo(std::int64_t turnMs) {
    for (std::int64_t left = (turnMs - clock::NowMs()) / clock::kSecondMs + 60; left > 0; left -= kDaySeconds) {
      Run(fmt::format("clock {}", std::min(left, kDaySeconds)));
    }
  }
  static constexpr std::int64_t kDaySeconds = 86'400;

  void ClaimToday() {
    Tap(std::string(kHome) + "BtnLiftBG/Btn_Daily");
    for (const auto& day : game::LobbyUIController::Instance->DailyRewardPanel->DayRewardItems) {
      if (!day->IsCanGet) continue;
      Tap(fmt::format("Canvas/Lobby/DailyRewardPanel/Body/Days/Day{}/Face/btn_click", day->DayIndex), 2.5f);
      CloseReward();
      break;
    }
    Tap("Canvas/Lobby/DailyRewardPanel/Body/Close");
  }
  void TakeDeal(int tab) {
    static constexpr const char* kTabs[] = {"", "btn_Daily", "btn_Weekly", "btn_Monthly"};
    static constexpr const char* kRoots[] = {"", "DailyRoot", "WeeklyRoot", "MonthlyRoot"};
    Tap(std::string(kHome) + "BtnRightBG/Btn_DailyDeal");
    Tap(fmt::format("Canvas/Lobby/Views/DailyDealView/Tabs/{}", kTabs[tab]));
    // The video runs its countdown unless the account skips it.
    Tap(fmt::format("Canvas/Lobby/Views/DailyDealView/{}/Deal1/btn_Select", kRoots[tab]), 8.f);
    CloseReward();
    Tap("Canvas/Lobby/Views/DailyDealView/Top/btn_Exit");
  }

  /// Keeps a picture for a person to look at when HORDEFALL_SHOTS names a folder.
  void Shot(const std::string& name) {
    if (const char* keep = std::getenv("HORDEFALL_SHOTS")) Run(fmt::format("shot {}/{}.png", keep, name));
  }
  /// Pictures of every timed reward's screen; `suffix` names the language.
  void ShootOffers(const std::string& suffix) {
    Tap(std::string(kHome) + "BtnLiftBG/Btn_Daily");
    Shot("sign-in" + suffix);
    Tap("Canvas/Lobby/DailyRewardPanel/Body/Close");
    Tap(std::string(kHome) + "BtnLiftBG/Btn_Active");
    Tap(std::string(kHome) + "BtnLiftBG/Btn_Active/ActiveMenu/Btn_Rookie", 2.f);
    Shot("novice-sign-in" + suffix);
    Tap("Canvas/Lobby/RookiePanel/Body/Close");
    game::LobbyUIController::Instance->object().GetInChildren<game::GameScorePanel>(true)->OpenPanel();
    Run("wait 1");
    Shot("rate-prompt" + suffix);
    Tap("Canvas/Lobby/GameScorePanel/Card/btn_No");
    Tap(std::string(kHome) + "BtnLiftBG/Btn_MoreBtn");
    Tap(std::string(kHome) + "moreBtnsPanel/Btn_Email", 2.f);
    Shot("mail" + suffix);
    // The claimed mail opens to its text and what it brought.
    const auto* mail = game::LobbyUIController::Instance->MailPanel->object().GetInChildren<game::MailItem>();
    ASSERT_NE(mail, nullptr);
    Tap(mail->btn_Claimed->object().Path(), 2.f);
    Shot("mail-open" + suffix);
    Tap("Canvas/Lobby/MailPanel/MailInfoPanel/Body/Close");
    Tap("Canvas/Lobby/MailPanel/Body/Close");
    Tap(std::string(kHome) + "BtnRightBG/Btn_DailyDeal");
    for (const char* tab : {"btn_Daily", "btn_Weekly", "btn_Monthly"}) {
      Tap(fmt::format("Canvas/Lobby/Views/DailyDealView/Tabs/{}", tab));
      Shot(fmt::format("deals-{}{}", tab + 4, suffix));
    }
    Tap("Canvas/Lobby/Views/DailyDealView/Top/btn_Exit");
    Tap(std::string(kHome) + "BtnRightBG/Btn_MonthCard");
    Shot("month-cards" + suffix);
    Tap("Canvas/Lobby/Views/MonthlyCardsView/Top/btn_Exit");
    Tap(std::string(kHome) + "Btn_GrowthFund");
    Shot("growth-fund" + suffix);
    Tap("Canvas/Lobby/Views/GrowthFundView/Top/btn_Exit");
  }

  std::filesystem::path folder;
  std::unique_ptr<drive::Driver> driver;
};

TEST_F(TimedRewardsPlayTest, EveryClaimAgreesWithTheServerAndEachTurnOfTheClockRenewsItsOffers) {
  game::LobbyUIController& lobby = *game::LobbyUIController::Instance;
  ASSERT_TRUE(game::DailyRewardPanel::RedDot()) << "the veteran has today's sign-in";
  ClaimToday();
  EXPECT_FALSE(game::DailyRewardPanel::RedDot());
  ExpectAgreement("the sign-in");

  Tap(std::string(kHome) + "BtnLiftBG/Btn_Active");
  Tap(std::string(kHome) + "BtnLiftBG/Btn_Active/ActiveMenu/Btn_Rookie", 2.f);
  const auto& days = game::LobbyUIController::Instance->RookiePanel->RookieRewardItems;
  const auto waiting = std::ranges::find_if(days, [](const auto& day) { return day->State == 1; });
  ASSERT_NE(waiting, days.end()) << "a novice day waits";
  Tap(fmt::format("Canvas/Lobby/RookiePanel/Body/Days/Day{}/Btn_Get", (*waiting)->DayIndex), 2.5f);
  CloseReward();
  EXPECT_EQ((*waiting)->State, 2);
  Tap("Canvas/Lobby/RookiePanel/Body/Close");
  Tap("Canvas/Lobby/GameScorePanel/Card/btn_No");
  ExpectAgreement("the novice day");

  Tap(std::string(kHome) + "BtnLiftBG/Btn_MoreBtn");
  Tap(std::string(kHome) + "moreBtnsPanel/Btn_Email", 2.f);
  Tap("Canvas/Lobby/MailPanel/Body/List/Content/UnRead/Mail1/btn_Claim", 2.f);
  Tap("Canvas/Lobby/MailPanel/MailInfoPanel/Body/btn_Claim", 4.f);
  Tap("Canvas/Lobby/OpenBoxPanel/button_close", 2.f);
  Tap("Canvas/Lobby/MailPanel/Body/Close");
  ExpectAgreement("the mail");

  for (int tab = 1; tab <= 3; ++tab) {
    TakeDeal(tab);
    EXPECT_EQ(FirstPackVideos(tab), 0) << tab;
  }
  ExpectAgreement("the deals");

  Tap(std::string(kHome) + "BtnRightBG/Btn_MonthCard");
  Tap("Canvas/Lobby/Views/MonthlyCardsView/Cards/Basic/Claim", 2.5f);
  CloseReward();
  EXPECT_FALSE(lobby.MonthlyCardsView->btn_NorClaim->object().ActiveSelf());
  Tap("Canvas/Lobby/Views/MonthlyCardsView/Top/btn_Exit");
  ExpectAgreement("the month card");

  Tap(std::string(kHome) + "Btn_GrowthFund");
  // The list stands on the highest level reached, the veteran's ninth.
  Tap("Canvas/Lobby/Views/GrowthFundView/bar/Content/Row9/Free/btn_click", 2.5f);
  CloseReward();
  EXPECT_EQ(AccountManager::Instance().GrowthFundData->body->growthFund->firstAward->at(kFundEntry), 2);
  Tap("Canvas/Lobby/Views/GrowthFundView/Top/btn_Exit");
  ExpectAgreement("the fund");

  ExpectRestartAgrees();
  if (std::getenv("HORDEFALL_SHOTS")) {
    ShootOffers("");
    game::MultilingualManager::Instance().SwitchLanguage(game::LanguageKind::CHINESE);
    game::MultilingualManager::RefreshView();
    ShootOffers("-zh");
    game::MultilingualManager::Instance().SwitchLanguage(game::LanguageKind::ENGLLISH);
    game::MultilingualManager::RefreshView();
  }
  EXPECT_FALSE(game::DailyRewardPanel::RedDot()) << "today's sign-in stays taken";
  EXPECT_EQ(AccountManager::Instance().GrowthFundData->body->growthFund->firstAward->at(kFundEntry), 2);
  EXPECT_EQ(AccountManager::Instance().MonthCardData->body->monthCard->litterDailyAward, 1);

  // The driver starts on a Monday morning: the next midnight renews the day's offers only.
  MoveTo(clock::StartOfDay(clock::NowMs(), 1));
  Launch(clock::NowMs());
  EXPECT_TRUE(game::DailyRewardPanel::RedDot());
  EXPECT_EQ(AccountManager::Instance().MonthCardData->body->monthCard->litterDailyAward, 0);
  EXPECT_EQ(FirstPackVideos(1), 1);
  EXPECT_EQ(FirstPackVideos(2), 0);
  EXPECT_EQ(FirstPackVideos(3), 0);
  ClaimToday();
  ExpectAgreement("the second day's sign-in");

  MoveTo(clock::StartOfWeek(clock::NowMs(), 1));
  Launch(clock::NowMs());
  EXPECT_EQ(FirstPackVideos(2), 1) << "a Monday renews the week's packs";
  EXPECT_EQ(FirstPackVideos(3), 0);

  MoveTo(clock::StartOfMonth(clock::NowMs(), 1));
  Launch(clock::NowMs());
  EXPECT_EQ(FirstPackVideos(3), 1) << "the first of a month renews the month's packs";
  ExpectRestartAgrees();
}

TEST_F(TimedRewardsPlayTest, AWeekOfSignInsEndsOnTheHeroTheLastDayShows) {
  for (int day = 1; day < game::DayRewardItem::kLastDay; ++day) {
    ClaimToday();
    MoveTo(clock::StartOfDay(clock::NowMs(), 1));
    Launch(clock::NowMs());
  }
  // The cells are built as the calendar first opens.
  Tap(std::string(kHome) + "BtnLiftBG/Btn_Daily");
  const game::DayRewardItem& last = *game::LobbyUIController::Instance->DailyRewardPanel->DayRewardItems.back();
  const auto cards = last.object().GetAllInChildren<game::RoleItem>(true);
  ASSERT_EQ(cards.size(), 1u);
  const std::string hero = cards.front()->CharId;
  const auto owned = [&hero] {
    return std::ranges::count_if(game::GameData::PlayerData->AllRoleItemDatas,
                                 [&hero](const auto& item) { return item->NameId == hero; });
  };
  const auto before = owned();
  ASSERT_TRUE(last.IsCanGet);
  Shot("sign-in-last-day");
  Tap(fmt::format("Canvas/Lobby/DailyRewardPanel/Body/Days/Day{}/Face/btn_click", last.DayIndex), 2.5f);
  Shot("sign-in-last-day-reward");
  CloseReward();
  Tap("Canvas/Lobby/DailyRewardPanel/Body/Close");
  EXPECT_EQ(owned(), before + 1) << hero;
  ExpectAgreement("the last day");
  ExpectRestartAgrees();
  EXPECT_EQ(owned(), before + 1) << "the server keeps the hero";
}

}  // namespace
