// The game's rules on the server, through the real request path: a new account's whole start-up, a battle with
// its energy, unlock and chests, the challenges' unlocks, tries and sweeps, refusals that change nothing, replays,
// resets on the settable clock, and books that always sum to the wallet.
#include <fmt/core.h>
#include <sqlite3.h>

#include <vector>

#include "engine/core/wall_clock.h"
#include "server/server_fixture.h"

namespace server {
namespace {

namespace clock = engine::wall_clock;
using nlohmann::json;

// Each test plays one account, device-rules, on a simulated clock. Body sends with the session
// held here, while Wallet and ExpectBooksBalance log in on their own, so the session has to be
// renewed after them; ExpectBooksBalance does that itself and Wallet does not.
class GameRulesTest : public ServerTest {
 protected:
  // The clock is set before the base fixture is set up, so whatever that creates already carries
  // the simulated time. The login comes last because it needs the running server.
  void SetUp() override {
    // A Tuesday at 10:00 local time, so that midnight and Monday are hours away.
    clock::Simulate(clock::FromLocal({.year = 2024, .month = 3, .day = 5, .hour = 10}));
    ServerTest::SetUp();
    session = Login("device-rules");
  }

  // Checks the code and hands back the body, or a null value when the answer has none, as with
  // refusals. It uses EXPECT because ASSERT can only stand in a function that returns void, so a
  // test goes on after a wrong code.
  json Body(const std::string& endpoint, const std::string& form = "", int code = kSuccessCode) {
    const Reply reply = Post("/game/" + endpoint, form, session);
    EXPECT_EQ(reply.Code(), code) << endpoint << " " << form << ": " << reply.text;
    return reply.envelope.value("body", json());
  }
  // Reading the wallet is itself a login, and its session is not kept. Callers that go on with
  // Body assign a fresh session first.
  json Wallet() { return Post("/user/visitorLogin", "openId=device-rules").envelope["body"]["wallet"]; }

  /// Each booked currency's lines sum to what the account holds.
  void ExpectBooksBalance() {
    const json login = Post("/user/visitorLogin", "openId=device-rules").envelope["body"];
    sqlite3* db = nullptr;
    // A second, read-only connection to the server's own file: the check sees the committed lines
    // and cannot alter them.
    ASSERT_EQ(sqlite3_open_v2((folder + "/server.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    // The sum runs over the whole ledger without naming an account, so the comparison holds only
    // while device-rules is the only one with lines in it. The test that also plays device-veteran
    // does not call this.
    const auto booked = [&](const char* currency) {
      sqlite3_stmt* sum = nullptr;
      // SUM over no rows is NULL; COALESCE makes it 0, so a currency that was never booked is
      // compared as 0.
      sqlite3_prepare_v2(db, "SELECT COALESCE(SUM(delta),0) FROM ledger WHERE currency = ?", -1, &sum, nullptr);
      // SQLITE_STATIC tells SQLite not to copy the text, which therefore has to outlive the
      // statement. The callers pass string literals, so it does.
      sqlite3_bind_text(sum, 1, currency, -1, SQLITE_STATIC);
      // An aggregate without GROUP BY yields exactly one row, so a single step is enough.
      sqlite3_step(sum);
      const std::int64_t total = sqlite3_column_int64(sum, 0);
      sqlite3_finalize(sum);
      return total;
    };
    EXPECT_EQ(booked("gold"), login["wallet"]["curGold"]);
    EXPECT_EQ(booked("diamond"), login["wallet"]["curDiamond"]);
    EXPECT_EQ(booked("energy"), login["wallet"]["curEnergy"]);
    // Genes are kept with the talents in the game data, not in the wallet, but are booked in the
    // same ledger.
    EXPECT_EQ(booked("gene"), login["gameData"]["talent"]["gene"]);
    sqlite3_close(db);
    // The login at the top replaced the caller's session, so a new one is stored and the test can
    // go on with Body.
    session = Login("device-rules");
  }

  Session session;
};

TEST_F(GameRulesTest, ANewAccountLoadsEveryStartUpRecord) {
  const char* const loads[] = {"getEventTrackingData", "getStoreData",
                               "getSignInData",        "getGrowthFundData",
                               "getPatrolData",        "getMailData",
                               "getTaskData",          "getNovice7TaskData",
                               "getArtifactData",      "getDiscountsGiftPackageData",
                               "getMonthCardData",     "getCharacterMapData",
                               "getNoviceSignInData",  "getChallengeData",
                               "getEliteData",         "getPurchaseEnergyData",
                               "recoverEnergy"};
  // A refused load fails twice here, once on its code and once because its null body is not an
  // object.
  for (const char* load : loads) EXPECT_TRUE(Body(load).is_object()) << load;
  const json store = Body("getStoreData")["store"];
  EXPECT_EQ(store["supplyCrate"].size(), 3u);
  EXPECT_EQ(store["dailyGoods"].size(), 6u);
  EXPECT_EQ(Body("getSignInData")["signInToday"], false);
  EXPECT_FALSE(Body("getGrowthFundData")["growthFund"].contains("secondAward")) << "no paid track without the setting";
  // The loop has already loaded this record once, so this is the second answer, and by then the
  // account no longer counts as newly registered.
  EXPECT_EQ(Body("getEventTrackingData")["register"], 0) << "the new account is told once";
  const json mails = Body("getMailData")["mail"];
  EXPECT_FALSE(mails.empty());
  // The bound is 2,147,483,648, so the time must fit a signed 32-bit number. Seconds do, at about
  // 1.7 billion in 2024; milliseconds would be a thousand times too large.
  for (const json& mail : mails) EXPECT_LT(mail["expireTime"].get<std::int64_t>(), std::int64_t{1} << 31);
  const json artifacts = Body("getArtifactData")["artifact"];
  int inUse = 0;
  // Adds up the status numbers, so a total above 0 means at least one artifact has a status other
  // than 0.
  for (const json& artifact : artifacts) inUse += artifact["status"].get<int>();
  EXPECT_GT(inUse, 0);
  // The novice tasks are answered in full but stay closed before their chapter.
  EXPECT_EQ(Body("getNovice7TaskData")["novice7Task"]["startTime"], 0);
}

TEST_F(GameRulesTest, ABattleTakesEnergyAndAWinUnlocksTheNextLevelAndItsChests) {
  const int energy = Wallet()["curEnergy"];
  session = Login("device-rules");
  Body("startGame", "gameType=1&level=1");
  EXPECT_EQ(Wallet()["curEnergy"], energy - 5);
  session = Login("device-rules");
  // Level 2 has not been opened yet, so it is refused as not the account's own. The win below is
  // what opens it.
  Body("startGame", "gameType=1&level=2", kForeign);

  const json result = Body("levelClearing", "gameType=1&level=1&result=1&survivalTime=400&killMonster=300&killBoss=3");
  // An ASSERT because the next lines index both entries, and reading past the end of a constant
  // json array is undefined.
  ASSERT_EQ(result["levelData"].size(), 2u) << "the next level's blank record, then the played one";
  EXPECT_EQ(result["levelData"][0]["level"], 2);
  EXPECT_EQ(result["levelData"][1]["box"], "[1,1,1]");
  EXPECT_GT(result["reward"]["gold"].get<int>(), 0);
  // A loss of a level already won keeps its best time and answers only its record.
  const json lost = Body("levelClearing", "gameType=1&level=1&result=0&survivalTime=100&killMonster=5&killBoss=0");
  ASSERT_EQ(lost["levelData"].size(), 1u);
  EXPECT_EQ(lost["levelData"][0]["survivalTime"], 400);

  EXPECT_TRUE(Body("receiveLevelAward", "level=1&boxIndex=1")["reward"].is_object());
  Body("receiveLevelAward", "level=1&boxIndex=1", kAlreadyClaimed);
  // Level 2 is open since the win but has not been played, so its chest is not reached, which is a
  // different refusal from a chest already taken.
  Body("receiveLevelAward", "level=2&boxIndex=1", kNotReached);
  // Accepted once, although the last battle reported was a loss.
  Body("doubleLevelReward");
  Body("doubleLevelReward", "", kAlreadyClaimed);
  ExpectBooksBalance();
}

TEST_F(GameRulesTest, TheChallengesOpenWithTheChapterAfterTheirsAndOnlyAWonGoldLevelIsSwept) {
  const auto listed = [&](const char* endpoint) {
    std::vector<int> levels;
    // The body is kept in a variable because the loop walks a part of it; looping over the
    // temporary directly would leave that part dangling.
    const json body = Body(endpoint);
    for (const json& entry : body["LevelData"]) levels.push_back(entry["level"].get<int>());
    return levels;
  };
  // Reports a win without starting the battle, so no energy is spent. Started properly, six wins
  // at 5 energy each would use up the account's 30.
  const auto win = [&](int chapter) {
    Body("levelClearing",
         fmt::format("gameType=1&level={}&result=1&survivalTime=600&killMonster=0&killBoss=0", chapter));
  };
  // The first elite group belongs to chapter 2 and the gold levels to chapter 6: each opens a chapter later.
  win(1);
  // Winning chapter 1 brings the account to chapter 2, the elite group's own chapter, which is not
  // enough; winning chapter 2 brings it to 3, and 301 and 302 appear together.
  EXPECT_EQ(listed("getEliteData"), std::vector<int>{}) << "at chapter 2";
  win(2);
  EXPECT_EQ(listed("getEliteData"), (std::vector<int>{301, 302})) << "at chapter 3";
  Body("startGame", "gameType=3&level=303", kForeign);
  // Wins of 3, 4 and 5 reach chapter 6, where the gold list must still be empty. Only the win of
  // chapter 6 itself opens level 201.
  for (int chapter = 3; chapter <= 5; ++chapter) win(chapter);
  EXPECT_EQ(listed("getChallengeData"), std::vector<int>{}) << "at chapter 6";
  win(6);
  EXPECT_EQ(listed("getChallengeData"), std::vector<int>{201});

  Body("sweepGoldLevel", "level=201", kNotReached);
  Body("startGame", "gameType=2&level=202", kForeign);
  Body("startGame", "gameType=2&level=201");
  // Two tries are left after one start. The two accepted sweeps below use them, and the refused
  // requests in between must cost none, or the count would not end at exactly 0.
  EXPECT_EQ(Body("getChallengeData")["goldLevel"], 2) << "a start takes a try";
  Body("levelClearing", "gameType=2&level=201&result=1&survivalTime=600&killMonster=300&killBoss=0");
  EXPECT_EQ(listed("getChallengeData"), (std::vector<int>{201, 202})) << "a win opens the next";
  EXPECT_EQ(Body("sweepGoldLevel", "level=201")["reward"]["gold"], 5000);
  // Level 202 is open but not won, and being open is not enough for a sweep.
  Body("sweepGoldLevel", "level=202", kNotReached);
  Body("sweepGoldLevel", "level=201");
  EXPECT_EQ(Body("getChallengeData")["goldLevel"], 0);
  Body("sweepGoldLevel", "level=201", kLimitReached);
  // Starts and sweeps draw on the same daily tries, so once they are gone both are refused.
  Body("startGame", "gameType=2&level=201", kLimitReached);
  ExpectBooksBalance();
}

TEST_F(GameRulesTest, RefusalsChangeNothingAndARepeatedRequestIdIsAppliedOnce) {
  const json before = Wallet();
  session = Login("device-rules");
  const std::pair<const char*, const char*> refused[] = {
      {"purchaseEnergy", "payType=3"},    {"itemUpgrade", "id=999&upgradeType=1"},
      {"unlockTalent", "id=99999"},       {"purchaseSupplyCrate", "id=3&payType=4&supplyType=2"},
      {"purchaseGold", "id=1&payType=4"}, {"receiveGrowthFundAward", "fundId=2&id=1"},
      {"receiveFirstRechargeReward", ""}, {"receiveTaskAward", "missionType=1&taskId=1002"},
  };
  // Only the fact of the refusal is checked, since the codes differ from case to case. The wallet
  // is compared once after all of them, so a change by any of the eight would show.
  for (const auto& [endpoint, form] : refused) {
    const Reply reply = Post(std::string("/game/") + endpoint, form, session);
    EXPECT_NE(reply.Code(), kSuccessCode) << endpoint;
  }
  EXPECT_EQ(Wallet(), before);
  session = Login("device-rules");

  // Gems buy energy three times a day; the retry of the first purchase is answered from the store.
  const Reply first = Post("/game/purchaseEnergy", "payType=4", session, "buy-1");
  // The same request id must return the same text and not buy again. Were the retry counted, the
  // first purchase, the retry and the next one would fill the day's three, and the last accepted
  // purchase below would hit the limit.
  EXPECT_EQ(Post("/game/purchaseEnergy", "payType=4", session, "buy-1").text, first.text);
  Body("purchaseEnergy", "payType=4");
  Body("purchaseEnergy", "payType=4");
  Body("purchaseEnergy", "payType=4", kLimitReached);
  // Three purchases at 50 gems each make 150; the retry and the refused fourth add nothing.
  EXPECT_EQ(Wallet()["curDiamond"], before["curDiamond"].get<int>() - 150);
  session = Login("device-rules");
  ExpectBooksBalance();
}

TEST_F(GameRulesTest, EnergyRecoversAndTheDayWeekAndMonthReset) {
  Body("startGame", "gameType=1&level=1");
  Body("startGame", "gameType=1&level=1");
  // Two starts at 5 energy each take the account from 30 to 20.
  EXPECT_EQ(Body("recoverEnergy")["energy"], 20);
  // One energy returns every 360 seconds, so three take 1,080 seconds; the extra millisecond puts
  // the clock just past the third.
  clock::Advance(3 * 360 * clock::kSecondMs + 1);
  EXPECT_EQ(Body("recoverEnergy")["energy"], 23);
  // Ten hours would be worth 100 energy, but only 7 are missing, so the count stops at 30.
  clock::Advance(10 * clock::kHourMs);
  EXPECT_EQ(Body("recoverEnergy")["energy"], 30) << "recovery stops at the cap";

  // The day's quick patrol and sign-in come back after local midnight, not before.
  clock::Simulate(clock::FromLocal({.year = 2024, .month = 3, .day = 5, .hour = 23, .minute = 59}));
  Body("receiveQuickPatrolAward", "quickType=1");
  Body("receiveQuickPatrolAward", "quickType=1", kLimitReached);
  Body("signIn");
  Body("signIn", "", kAlreadyClaimed);
  // From 23:59 to 00:01: two minutes are enough, because the reset follows the calendar day and
  // not 24 hours since the last claim.
  clock::Advance(2 * clock::kMinuteMs);
  Body("receiveQuickPatrolAward", "quickType=1");
  EXPECT_EQ(Body("signIn")["signIn"]["signInNum"], 2);
  ExpectBooksBalance();
}

TEST_F(GameRulesTest, BadValuesOnTheGamesEndpointsGetTheErrorEnvelopeAndChangeNothing) {
  // Item ids are the account's own: one it has never been given names nothing of its own.
  const std::string notOwned = "999";
  const json before = Post("/user/visitorLogin", "openId=device-rules").envelope["body"];
  session = Login("device-rules");
  // The ids and lists are percent-encoded as a form requires: %5B1%2C2 is "[1,2", a list that
  // never closes, and 101%2C-5%7C is "101,-5|", a negative amount. 99999999999 does not fit a
  // 32-bit number.
  const std::pair<std::string, int> cases[] = {
      {"startGame?gameType=1", kBadInput},
      {"startGame?gameType=1&level=one", kBadInput},
      {"startGame?gameType=4&level=1", kBadInput},
      {"itemUpgrade?id=-3&upgradeType=1", kBadInput},
      {"purchaseGold?id=99999999999&payType=1", kBadInput},
      {"levelClearing?gameType=1&level=1&result=1&survivalTime=99999999&killMonster=1&killBoss=0", kBadInput},
      {"complex?complexType=1&ids=%5B1%2C2", kBadInput},
      {"updateArtifactProgress?artifactProgress=101%2C-5%7C", kBadInput},
      {"itemUpgrade?id=" + notOwned + "&upgradeType=1", kForeign},
      {"changeCharacter?id=" + notOwned, kForeign},
      {"upgradeArtifact?id=Z999", kForeign},
      {"guideReward?guideId=guide_x&id=G999", kUnknownEndpoint},
  };
  for (const auto& [call, code] : cases) {
    // Each case must contain a question mark, which separates the endpoint from its form. Without
    // one, split + 1 would wrap to 0 and the whole text would be sent as the form.
    const std::size_t split = call.find('?');
    const Reply reply = Post("/game/" + call.substr(0, split), call.substr(split + 1), session);
    EXPECT_EQ(reply.Code(), code) << call;
    EXPECT_FALSE(reply.envelope.contains("body")) << call;
  }
  const json after = Post("/user/visitorLogin", "openId=device-rules").envelope["body"];
  // Wallet and game data are compared as whole values, so a change in any field of either is
  // caught without listing the fields.
  EXPECT_EQ(after["wallet"], before["wallet"]);
  EXPECT_EQ(after["gameData"], before["gameData"]);
}

TEST_F(GameRulesTest, TheWeekTurnsOnMondayAndTheMonthOnTheFirst) {
  // Sets an absolute local time in 2024 instead of advancing, so each call names its own date. The
  // calls in this test go forward from the fixture's 5 March.
  const auto at = [](int month, int day, int hour, int minute) {
    clock::Simulate(clock::FromLocal({.year = 2024, .month = month, .day = day, .hour = hour, .minute = minute}));
  };
  // Looks the mission up by id, so its place in the list does not matter. If it is absent the null
  // value fails the comparisons that follow.
  const auto bossMission = [&] {
    const json tasks = Body("getTaskData")["weeklyTask"]["task"];
    for (const json& task : tasks) {
      if (task["taskId"] == 2003) return task;
    }
    return json();
  };
  // Ten bosses on a Saturday count toward the week's boss mission until Sunday night.
  at(3, 9, 10, 0);
  // The battle is lost, yet its ten bosses count toward the mission.
  Body("levelClearing", "gameType=1&level=1&result=0&survivalTime=60&killMonster=5&killBoss=10");
  at(3, 10, 23, 59);
  EXPECT_EQ(bossMission()["status"], 1);
  Body("receiveTaskAward", "missionType=2&taskId=2003");
  EXPECT_EQ(Body("getTaskData")["weeklyTask"]["active"], 20);
  // Two minutes after the last check it is Monday. The mission had been claimed by then, so its
  // progress, its claimed state and the week's activity all have to go back to 0.
  at(3, 11, 0, 1);
  EXPECT_EQ(bossMission()["progress"], 0);
  EXPECT_EQ(bossMission()["status"], 0);
  EXPECT_EQ(Body("getTaskData")["weeklyTask"]["active"], 0);

  // A month's deal returns on the 1st, a Wednesday; the week's deal bought the day before does not.
  session = Login("device-veteran");
  at(4, 30, 23, 58);
  // Body now sends with the veteran's session stored above. Deal 306 is the monthly one and 304
  // the weekly one; the refused repeat proves that the purchase after midnight needs a reset.
  Body("purchaseDiscountsGiftPackage", "id=306&payType=2");
  Body("purchaseDiscountsGiftPackage", "id=306&payType=2", kLimitReached);
  Body("purchaseDiscountsGiftPackage", "id=304&payType=2");
  at(5, 1, 0, 1);
  Body("purchaseDiscountsGiftPackage", "id=306&payType=2");
  // The week began on Monday 29 April, so Tuesday's purchase and this Wednesday fall in the same
  // week and the limit still stands.
  Body("purchaseDiscountsGiftPackage", "id=304&payType=2", kLimitReached);
}

// The calendar runs seven days and starts again; its first last day pays the hero of the extra row, as the client
// shows it, and later last days pay the row of day 7.
TEST_F(GameRulesTest, TheSignInCalendarTurnsAfterSevenDaysAndItsFirstLastDayPaysAHero) {
  // Signs in first and then moves the clock a day on, so each call lands on a new day and whatever
  // is read after it already belongs to the following day.
  const auto signIn = [&] {
    const json answer = Body("signIn");
    clock::Advance(clock::kDayMs);
    return answer;
  };
  for (int day = 1; day <= 6; ++day) EXPECT_EQ(signIn()["signIn"]["signInNum"], day);
  const json seventh = signIn();
  // An ASSERT, since the next two checks index the first item.
  ASSERT_EQ(seventh["reward"]["backpack"].size(), 1u) << seventh.dump();
  EXPECT_EQ(seventh["reward"]["backpack"][0]["itemId"], "C006");
  EXPECT_EQ(seventh["reward"]["backpack"][0]["type"], 1);
  // signIn has already moved the clock to the eighth day, so the count reads 0 before anything is
  // claimed there.
  EXPECT_EQ(Body("getSignInData")["signIn"]["signInNum"], 0) << "the next day starts a calendar";
  for (int day = 1; day <= 6; ++day) EXPECT_EQ(signIn()["signIn"]["signInNum"], day);
  const json fourteenth = signIn();
  EXPECT_EQ(fourteenth["reward"]["diamond"], 140);
  // The reward may leave the backpack out or send it empty, and both are fine. contains is tested
  // first because a constant json object must not be indexed with a missing key.
  EXPECT_FALSE(fourteenth["reward"].contains("backpack") && !fourteenth["reward"]["backpack"].empty());
}

}  // namespace
}  // namespace server
