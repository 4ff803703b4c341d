// The gateway's failure path: every kind of failed or unusable answer ends in the notice and leaves the kept record
// and the player alone; a retry sends the same call again and finishes the job once; the busy flag is up exactly
// while a call waits or its notice is open; and a call given up is told.
#include <gtest/gtest.h>

#include "account_fixture.h"
#include "engine/ui/text.h"
#include "foundation/services/language/multilingual_manager.h"
#include "foundation/state/player_data.h"
#include "lobby/shell/loading_panel.h"
#include "lobby/shell/lobby_ui_controller.h"

namespace game {
namespace {

using net::http::HttpApi;
using testing::AccountTest;
using testing::Envelope;
using testing_http::Answer;

// Sends real account calls over a socket, breaks their answers, and checks what the player would
// see and keep. A test scripts the bytes for a path, makes the call with a counting callback, and
// lets Settle run frames until nothing is pending; then it looks for a notice and presses one of
// its buttons. Unscript puts the server back to its full successful body, so a retry pressed after
// it succeeds. The language and the StartUp flag live outside the fixture object, so the tests
// that change them put them back at their end.
constexpr const char* kGold = "/game/purchaseGold";

/// A base address where nothing listens.
std::string ClosedAddress() {
  // The server lives just long enough to be given a port. It is destroyed on return, after the
  // address has been built, so a connection there is refused rather than left unanswered; its
  // handler serves no call.
  const testing_http::LoopbackServer gone([](const testing_http::RawRequest&) { return std::nullopt; });
  return "http://127.0.0.1:" + std::to_string(gone.Port());
}

// Records the calls the gateway reports as given up, in order, so a test can tell an abandoned
// call from one still waiting for a retry.
class FailureTest : public AccountTest {
 protected:
  void SetUp() override {
    AccountTest::SetUp();
    // The canvas owns this listener, and the base SetUp creates the canvas, so the base must run
    // first.
    Account().Abandoned.Add(canvas, [this](HttpApi api) { abandoned.push_back(api); });
  }
  std::vector<HttpApi> abandoned;
};

TEST_F(FailureTest, EveryBadAnswerEndsInTheNoticeAndTheRetryFinishesTheJobOnce) {
  struct Case {
    const char* name;
    // Empty means the server accepts the request and stays silent; with refused set, the request
    // never reaches this server at all.
    std::optional<std::string> bytes;
    bool refused = false;
  };
  // The cases fail at different depths: no connection, no answer within the timeout, fewer bytes
  // than the Content-Length of 90, an HTTP error, gold as a string instead of a number, a success
  // header without a body, and a 403 in the envelope under HTTP status 200.
  const Case cases[] = {
      {"a refused connection", std::nullopt, true},
      {"a silent server", std::nullopt},
      {"a cut answer", "HTTP/1.1 200 OK\r\nContent-Length: 90\r\n\r\n{\"header\":"},
      {"an error page", Answer(500, "<html>Internal error</html>")},
      {"mutated JSON", Answer(200, R"({"header":{"code":200},"body":{"reward":{"gold":"5"}}})")},
      {"a missing body", Answer(200, R"({"header":{"code":200,"msg":"","time":"0"}})")},
      {"a refusal", Answer(200, Envelope("null", 403))},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // A kept answer of 1 gold and a purse of 100 make either kind of damage visible: a failed call
    // must leave both as they are, and the retry must replace the 1 with 5 and raise the coins to
    // 105.
    Account().BuyGoldData = account::BuyGoldData{.body = account::RewardBody{.reward = account::Reward{.gold = 1}}};
    PlayerData::Coin = 100;
    Script(kGold, test.bytes);
    // The short timeout of 300 ms lets the silent case fail quickly.
    Connect(test.refused ? ClosedAddress() : server->BaseUrl(), 300);
    const std::size_t before = server->Requests().size();
    int done = 0;
    Account().BuyGold(1, "4", Count(done));
    Settle();

    ServerTipPanel* notice = Notice();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(Account().Lock()) << "up while the notice is open";
    EXPECT_EQ(done, 0);
    EXPECT_EQ(PlayerData::Coin, 100);
    EXPECT_EQ(Account().BuyGoldData->body->reward->gold, 1) << "the kept answer stays";

    Unscript();
    // Opens the live server again with the default timeout, so the retry of the refused case has
    // somewhere to arrive.
    Connect(server->BaseUrl());
    Press(*notice, "btn_Retry");
    Settle();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(PlayerData::Coin, 105);
    EXPECT_EQ(Account().BuyGoldData->body->reward->gold, 5);
    EXPECT_FALSE(Account().Lock());
    EXPECT_EQ(Notice(), nullptr);
    const std::vector<testing_http::RawRequest> requests = server->Requests();
    // The refused first attempt never reached this server, so only its retry is counted; in the
    // other cases both attempts are.
    ASSERT_EQ(requests.size(), before + (test.refused ? 1 : 2));
    if (!test.refused) {
      EXPECT_EQ(requests[before].body, requests.back().body);
      EXPECT_EQ(requests[before].Header("request-id"), requests.back().Header("request-id"))
          << "the server can tell the retry of a lost answer";
    }
  }
  EXPECT_TRUE(abandoned.empty());
}

TEST_F(FailureTest, TheBusyFlagIsUpExactlyWhileACallWaitsOrItsNoticeIsOpen) {
  // A closed notice gives the call up, and says so.
  Script(kGold, Answer(500, "down"));
  int done = 0;
  Account().BuyGold(1, "4", Count(done));
  Settle();
  ASSERT_NE(Notice(), nullptr);
  Press(*Notice(), "btn_Exit");
  EXPECT_FALSE(Account().Lock());
  // Giving up takes effect on the press itself, with no further frame needed.
  EXPECT_EQ(abandoned, std::vector{HttpApi::purchaseGold});

  // An energy recovery fails with no notice, and is given up at once.
  Script("/game/recoverEnergy", Answer(500, "down"));
  Account().RecoverEnergy(Count(done));
  Settle();
  EXPECT_EQ(Notice(), nullptr);
  EXPECT_FALSE(Account().Lock());
  EXPECT_EQ(abandoned.back(), HttpApi::recoverEnergy);
  // Both abandoned calls share this counter, so zero shows that neither ran its callback.
  EXPECT_EQ(done, 0);

  // A request chained from a callback keeps the flag up until its own answer.
  std::vector<bool> seen;
  Account().StartGame(1, 1, {canvas, [&] {
                               seen.push_back(Account().Lock());
                               Account().GetArtifactData({canvas, [&] { seen.push_back(Account().Lock()); }});
                             }});
  // Waits for the battle start's answer alone. Settle would also run the chained artifact load to
  // its end and miss the moment between the two.
  ASSERT_TRUE(net::http::HttpServerManager::Instance().WaitForCompletions(5000));
  Frames(1);
  EXPECT_TRUE(Account().Lock()) << "the artifact load is still out";
  Settle();
  EXPECT_FALSE(Account().Lock());
  EXPECT_EQ(seen, (std::vector<bool>{true, false}))
      << "the battle start lets go after its callback, the artifact load before its own";

  // The doubled reward neither waits for the flag nor clears it.
  Account().GetNovice7TaskData({});
  // Sent while the novice task call holds the flag.
  Account().GetDoubleLevelReward({});
  EXPECT_TRUE(Account().Lock());
  Settle();
  EXPECT_FALSE(Account().Lock());
}

TEST_F(FailureTest, DuringStartUpEveryFailureOffersRetryOrQuit) {
  Script("/game/getEventTrackingData", Answer(500, "down"));
  Account().getEventTrackingData({});
  Settle();
  EXPECT_EQ(Notice(), nullptr) << "out of start-up it fails in silence";
  EXPECT_EQ(abandoned.back(), HttpApi::getEventTrackingData);

  Account().StartUp = true;
  Account().getEventTrackingData({});
  Settle();
  ServerTipPanel* notice = Notice();
  ASSERT_NE(notice, nullptr);
  Unscript();
  Press(*notice, "btn_Retry");
  Settle();
  // The default body carries levelInt 1, so this shows that the retried answer was applied.
  EXPECT_EQ(GameData::level_int, 1);
  Account().StartUp = false;
}

TEST_F(FailureTest, ARetryInTheLobbyWaitsBehindTheBusyOverlayWithItsSpinner) {
  engine::Object& overlay = engine::Object::Create("LoadingPanel", canvas);
  engine::Object& spinner = engine::Object::Create("Spinner", &overlay);
  auto& controller = engine::Object::Create("Lobby").Add<LobbyUIController>();
  // The overlay is wired to the controller by hand and starts hidden, as no lobby scene is loaded
  // here.
  controller.LoadingPanel = &overlay.Add<LoadingPanel>();
  overlay.SetActive(false);
  Script(kGold, Answer(500, "down"));
  Account().BuyGold(1, "4", {});
  Settle();
  ServerTipPanel* notice = Notice();
  ASSERT_NE(notice, nullptr);
  EXPECT_FALSE(overlay.ActiveSelf()) << "the notice is usable";

  Unscript();
  Press(*notice, "btn_Retry");
  EXPECT_TRUE(overlay.ActiveSelf());
  EXPECT_TRUE(spinner.ActiveSelf());
  Settle();
  EXPECT_FALSE(overlay.ActiveSelf()) << "the answer lifts it";
}

TEST_F(FailureTest, TheNoticeSpeaksThePlayersLanguage) {
  struct Case {
    int language;
    bool quits;
    std::vector<std::string> words;
  };
  const Case cases[] = {
      {0, false, {"Notice", "Connection to the server timed out", "Close", "Retry"}},
      {1, false, {"提示", "连接服务器超时", "关闭", "重试"}},
      {1, true, {"提示", "连接服务器超时", "退出", "重试"}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.language);
    MultilingualManager::LID = test.language;
    Script(kGold, Answer(500, "down"));
    Script("/game/getMailData", Answer(500, "down"));
    if (test.quits) {
      // The mail call's notice offers to quit where the gold purchase's offers to close, so only
      // the exit label differs between the last two cases.
      Account().GetMailData({});
    } else {
      Account().BuyGold(1, "4", {});
    }
    Settle();
    ServerTipPanel* notice = Notice();
    ASSERT_NE(notice, nullptr);
    std::vector<std::string> words;
    for (const char* path : {"Body/Header/Title", "Body/text_tip", "Body/btn_Exit/Label", "Body/btn_Retry/Label"}) {
      words.push_back(notice->object().GetChild(path).Require<engine::ui::Text>().GetText());
    }
    EXPECT_EQ(words, test.words);
    // Removes the notice without pressing a button, so the next case cannot read this one's words.
    notice->object().Destroy();
  }
  MultilingualManager::LID = 0;
}

TEST_F(FailureTest, ANoviceClaimMarksItsOwnDayAndNoneBeyondTheList) {
  Account().NoviceSignInData = account::NoviceSignInData{
      .body = account::GetNoviceSignInDataBody{.noviceSignIn = account::NoviceSignIn{.signInStatus = {}}}};
  auto& days = Account().NoviceSignInData->body->noviceSignIn->signInStatus;
  days = std::vector<int>(7, 1);
  // Ids count from 1: 1 and 7 mark the first and last entries, while 8 and 0 would fall just past
  // either end of the seven days.
  for (const int id : {1, 7, 8, 0}) Account().GetNoviceSignInRewardData(id, {});
  Settle();
  EXPECT_EQ(*days, (std::vector<int>{2, 1, 1, 1, 1, 1, 2}));
  EXPECT_EQ(engine::ErrorCount(), 0);
}

TEST_F(FailureTest, OnlyALiveLobbyHearsOfNewItemsAndCurrencies) {
  int refreshed = 0;
  int created = 0;
  Account().TopInfoChanged.Add(canvas, [&] { ++refreshed; });
  Account().ItemCreated.Add(canvas, [&](const auto&) { ++created; });
  const auto hero = [](int id) {
    return R"({"reward":{"backpack":[{"id":)" + std::to_string(id) + R"(,"itemId":"C002","type":1,"subtype":1}]},
               "energy":30})";
  };
  Script("/game/receivePatrolAward", Answer(200, Envelope(hero(41))));
  Account().ReceivePatrolAward({});
  Account().RecoverEnergy({});
  Settle();
  EXPECT_EQ(refreshed + created, 0) << "no lobby, no refresh";

  // From here on a lobby controller exists, which is all that changes for the listeners added
  // above.
  engine::Object::Create("Lobby").Add<LobbyUIController>();
  Account().ReceivePatrolAward({});
  Script("/game/receivePatrolAward", Answer(200, Envelope(hero(42))));
  Account().ReceivePatrolAward({});
  Account().RecoverEnergy({});
  Settle();
  EXPECT_EQ(created, 1) << "a known id is overwritten, a new one is told once";
  EXPECT_EQ(refreshed, 1);
  // Items 41 and 42: the one received before the lobby existed was stored too, only without being
  // announced.
  EXPECT_EQ(GameData::PlayerData->backpackItemDatas.size(), 2u);
}

}  // namespace
}  // namespace game
