// Every endpoint through the real gateway against the real local server: a new account goes through start-up, its
// first chapters, the gold and elite levels, its items, the shop, the missions and every event, and each answer is
// taken on the success path. Then a long seeded run of random operations leaves the server's books balanced.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/random.h"
#include "server/live_server_fixture.h"

namespace server {
namespace {

namespace clock = engine::wall_clock;
using game::AccountManager;
using testing::LiveServerTest;

using Action = engine::Action;
using game::account::Backpack;
using game::account::kBackpackEquipment;
using game::account::kBackpackHero;
using Send = std::function<void(AccountManager&, Action)>;

/// The server id of the first owned entry of that type in a list of items; 0 for none.
int FirstOfType(const std::optional<std::vector<Backpack>>& items, int type) {
  // A missing list and a list without the type both give 0, so callers cannot tell the two apart.
  if (!items) return 0;
  // Only the type is compared, so the answer depends on the list's order: with two heroes, the one
  // listed first is taken, whether or not it is the one in use.
  const auto found = std::ranges::find_if(*items, [&](const Backpack& item) { return item.type == type; });
  return found == items->end() ? 0 : found->id;
}

// Every pointer on this path is followed unchecked, so visitorLogin must have been taken first.
// The steps call this inside their lambdas, so the id is read when the step is sent, not when the
// list of steps is built.
int HeroId() { return FirstOfType(AccountManager::Instance().LoginData->body->gameData->backpack, kBackpackHero); }

// Reads the reward of the guideReward answer, not the backpack of the login, so it works only in
// steps placed after guideReward. The gear steps of the growth list share this id and therefore
// act on one and the same piece.
int PickedGearId() {
  return FirstOfType(AccountManager::Instance().NoviceGuideRewardData->body->reward->backpack, kBackpackEquipment);
}

// The mail list must be loaded and hold at least one mail, since front() of an empty vector is
// undefined. The read, claimed and repeated steps each take whichever mail stands first when they
// are sent.
int FirstMailId() { return AccountManager::Instance().MailData->body->mail->front().id; }

/// A story battle started and won with enough time for all three chests.
std::vector<std::pair<std::string, Send>> StoryWin(int level) {
  // The level is captured by value because the lambdas outlive this call: they are stored in a
  // list and run much later by RunAll. The level in the name tells the six wins apart when one of
  // them is refused.
  return {{fmt::format("startGame {}", level), [level](AccountManager& a, Action d) { a.StartGame(1, level, d); }},
          {fmt::format("levelClearing {}", level),
           [level](AccountManager& a, Action d) { a.LevelClearing(1, level, 1, 600, 300, 3, d); }}};
}

// Adds to the live-server fixture what both tests share: the version check that comes before
// login, a runner for named steps, and the audit of the server's books that closes each test.
class ClientServerTest : public LiveServerTest {
 protected:
  /// The version check has no callback: start-up waits for the busy flag to fall.
  void CheckVersion() {
    // Cleared first, so that data found after the wait can only come from this call and not from
    // an earlier check.
    Account().VersionData.reset();
    Account().CheckVersion();
    Settle();
    // A failed ASSERT leaves only this helper; the test that called it goes on to its next line.
    ASSERT_TRUE(Account().VersionData) << "the version check was not taken";
    ASSERT_EQ(Notice(), nullptr);
  }

  // Steps go out one at a time in list order, and most lists rely on what earlier steps left on
  // the account. EXPECT lets the run go on after a refusal, so one refused step can make later
  // ones fail too: look at the first name reported.
  void RunAll(const std::vector<std::pair<std::string, Send>>& steps) {
    for (const auto& [name, send] : steps) EXPECT_TRUE(Taken(send)) << name << " was not taken";
  }

  void ExpectSoundBooks() {
    // The audit is asked of the local server object directly, not through the gateway, so it sees
    // what the server stored rather than what the client believes.
    const std::vector<std::string> faults = local->AuditBooks();
    // The message is evaluated only when the expectation fails, so front() is never called on an
    // empty list. Only the first fault is printed.
    EXPECT_TRUE(faults.empty()) << faults.front();
  }
};

// One account carries the whole test, so the order of the lists is part of it: start-up, battles
// that open chapters, growth, shop, then two more days. A step moved ahead of the one that unlocks
// it would be refused.
TEST_F(ClientServerTest, ANewAccountReachesEveryEndpointAndEveryAnswerIsTaken) {
  CheckVersion();
  using Steps = std::vector<std::pair<std::string, Send>>;
  // visitorLogin stands first because the other steps ask for data of the account it logs in.
  // unlockSystem is sent twice with the same id to show that a repeat is also taken as a success.
  const Steps startUp = {
      {"visitorLogin", [](AccountManager& a, Action d) { a.Init(d); }},
      {"getEventTrackingData", [](AccountManager& a, Action d) { a.getEventTrackingData(d); }},
      {"getStoreData", [](AccountManager& a, Action d) { a.GetStoreData(d); }},
      {"getSignInData", [](AccountManager& a, Action d) { a.GetSignInData(d); }},
      {"getGrowthFundData", [](AccountManager& a, Action d) { a.GetGrowthFundData(d); }},
      {"getPatrolData", [](AccountManager& a, Action d) { a.GetPatrolData(d); }},
      {"getMailData", [](AccountManager& a, Action d) { a.GetMailData(d); }},
      {"getTaskData", [](AccountManager& a, Action d) { a.GetTaskData(d); }},
      {"getNovice7TaskData", [](AccountManager& a, Action d) { a.GetNovice7TaskData(d); }},
      {"getArtifactData", [](AccountManager& a, Action d) { a.GetArtifactData(d); }},
      {"getDiscountsGiftPackageData", [](AccountManager& a, Action d) { a.GetDailyDealData(d); }},
      {"getMonthCardData", [](AccountManager& a, Action d) { a.GetMonthCardData(d); }},
      {"getCharacterMapData", [](AccountManager& a, Action d) { a.GetCharacterMapData(d); }},
      {"getChallengeData", [](AccountManager& a, Action d) { a.GetChallengeData(d); }},
      {"getEliteData", [](AccountManager& a, Action d) { a.GetEliteData(d); }},
      {"getPurchaseEnergyData", [](AccountManager& a, Action d) { a.GetPurchaseEnergyData(d); }},
      {"recoverEnergy", [](AccountManager& a, Action d) { a.RecoverEnergy(d); }},
      {"unlockSystem", [](AccountManager& a, Action d) { a.UnLockSystem(4, d); }},
      {"unlockSystem again", [](AccountManager& a, Action d) { a.UnLockSystem(4, d); }},
  };
  RunAll(startUp);
  // An ASSERT, unlike the checks inside RunAll: without a logged-in account there is nothing the
  // later lists could work on.
  ASSERT_GT(Account().GetUid(), 0);

  // Level 1 is won on its own, ahead of the loop for levels 2 and 3, so that its chest and its
  // doubled reward are claimed straight after that win.
  Steps chapters = StoryWin(1);
  // The energy bought here also feeds the battles to come. A new account has 30 and a start of
  // level 1 takes 5, so at that price the six story battles alone would use all 30 before the gold
  // and elite levels begin.
  const Steps afterFirstWin = {
      {"receiveLevelAward", [](AccountManager& a, Action d) { a.ReceiveLevelAward(1, 1, d); }},
      {"doubleLevelReward", [](AccountManager& a, Action d) { a.GetDoubleLevelReward(d); }},
      {"updateArtifactProgress", [](AccountManager& a, Action d) { a.UpdateArtifactProgress("101,250|", d); }},
      {"purchaseEnergy with gems", [](AccountManager& a, Action d) { a.purchaseEnergy(4, d); }},
      {"purchaseEnergy after an ad", [](AccountManager& a, Action d) { a.purchaseEnergy(2, d); }},
  };
  chapters.insert(chapters.end(), afterFirstWin.begin(), afterFirstWin.end());
  // The loop only builds the list; no battle is sent before RunAll(chapters). Winning level 3 is
  // what opens level 4, which the events appended next depend on.
  for (int level = 2; level <= 3; ++level) std::ranges::copy(StoryWin(level), std::back_inserter(chapters));
  // Level 3 is open: the novice sign-in opens; level 4 is open: the seven-day tasks open and count.
  const Steps events = {
      {"getNoviceSignInData", [](AccountManager& a, Action d) { a.GetNoviceSignInData(d); }},
      {"noviceSignIn", [](AccountManager& a, Action d) { a.GetNoviceSignInRewardData(1, d); }},
      {"getNovice7TaskData open", [](AccountManager& a, Action d) { a.GetNovice7TaskData(d); }},
  };
  // These go in before levels 4 to 6 are added, so the seven-day tasks are already open while
  // those levels are won, and the award claimed in the next list comes after them.
  chapters.insert(chapters.end(), events.begin(), events.end());
  // The gold levels belong to chapter 6 and open once chapter 7 is reached.
  for (int level = 4; level <= 6; ++level) std::ranges::copy(StoryWin(level), std::back_inserter(chapters));
  // The order inside each challenge matters: level 201 is started, won and only then swept,
  // because a gold level that has not been won cannot be swept. The resurrection sits between the
  // start and the end of the elite battle, while that battle is still running.
  const Steps challenges = {
      {"receiveNovice7TaskAward", [](AccountManager& a, Action d) { a.ReceiveNovice7TaskAward(4011, d); }},
      {"receiveActiveAward novice", [](AccountManager& a, Action d) { a.GetActiveAward("4", 1, d); }},
      {"getChallengeData open", [](AccountManager& a, Action d) { a.GetChallengeData(d); }},
      {"startGame gold", [](AccountManager& a, Action d) { a.StartGame(2, 201, d); }},
      {"levelClearing gold", [](AccountManager& a, Action d) { a.LevelClearing(2, 201, 1, 300, 300, 0, d); }},
      {"sweepGoldLevel", [](AccountManager& a, Action d) { a.SweepGoldLevel(201, d); }},
      {"startGame elite", [](AccountManager& a, Action d) { a.StartGame(3, 301, d); }},
      {"resurrection", [](AccountManager& a, Action d) { a.Resurrection(d); }},
      {"levelClearing elite", [](AccountManager& a, Action d) { a.LevelClearing(3, 301, 1, 300, 100, 1, d); }},
  };
  chapters.insert(chapters.end(), challenges.begin(), challenges.end());
  // The first moment at which a battle request is sent: everything from level 1 to the elite win
  // runs here as one sequence.
  RunAll(chapters);

  // guideReward has to precede updateGearStatus and "itemUpgrade most", which take their gear from
  // its answer. W003 is likewise unlocked before updateArtifactStatus names it. The steps marked
  // "again" repeat a request unchanged and must still be taken, so these endpoints may not answer
  // a repeat with a refusal.
  const Steps growth = {
      {"noviceGuide", [](AccountManager& a, Action d) { a.NoviceGuide("guide_patrol", d); }},
      {"noviceGuide again", [](AccountManager& a, Action d) { a.NoviceGuide("guide_patrol", d); }},
      {"receiveLvReward to 2", [](AccountManager& a, Action d) { a.ReceiveLvReward(d); }},
      {"receiveLvReward to 3", [](AccountManager& a, Action d) { a.ReceiveLvReward(d); }},
      {"receiveGrowthFundAward", [](AccountManager& a, Action d) { a.ReceiveGrowthFundAward("1", "1", d); }},
      {"receiveGrowthFundAward paid", [](AccountManager& a, Action d) { a.ReceiveGrowthFundAward("3", "1", d); }},
      {"unlockTalent", [](AccountManager& a, Action d) { a.UnLockTalent(1, d); }},
      {"unlockTalent again", [](AccountManager& a, Action d) { a.UnLockTalent(1, d); }},
      {"guideReward", [](AccountManager& a, Action d) { a.NoviceGuideReward("guide_equipment", "G201", d); }},
      {"updateGearStatus", [](AccountManager& a, Action d) { a.UpdateGearStatus(PickedGearId(), 2, d); }},
      {"changeCharacter", [](AccountManager& a, Action d) { a.ChangeCharacter(HeroId(), d); }},
      {"itemUpgrade once", [](AccountManager& a, Action d) { a.ItemUpgrade(HeroId(), 1, d); }},
      {"itemUpgrade most", [](AccountManager& a, Action d) { a.ItemUpgrade(PickedGearId(), 2, d); }},
      {"itemUpgrade demote", [](AccountManager& a, Action d) { a.ItemUpgrade(HeroId(), 3, d); }},
      {"complex", [](AccountManager& a, Action d) { a.Complex(2, std::nullopt, d); }},
      {"getArtifactData again", [](AccountManager& a, Action d) { a.GetArtifactData(d); }},
      {"upgradeArtifact in use", [](AccountManager& a, Action d) { a.UpgradeArtifact("W001", d); }},
      {"upgradeArtifact unlock", [](AccountManager& a, Action d) { a.UpgradeArtifact("W003", d); }},
      {"updateArtifactStatus", [](AccountManager& a, Action d) { a.updateArtifactStatus("W001", "W003", d); }},
      {"updateArtifactStatus again", [](AccountManager& a, Action d) { a.updateArtifactStatus("W001", "W003", d); }},
  };
  RunAll(growth);

  // The gift package is bought before the deals' active award is claimed, and the mails are loaded
  // again before FirstMailId reads them. signIn comes last because it is day 1 of the three days
  // that the chest below needs.
  const Steps shop = {
      {"purchaseSupplyCrate free", [](AccountManager& a, Action d) { a.BuySupply(1, "1", "1", d); }},
      {"purchaseSupplyCrate key", [](AccountManager& a, Action d) { a.BuySupply(2, "3", "1", d); }},
      {"purchaseGold", [](AccountManager& a, Action d) { a.BuyGold(1, "1", d); }},
      {"purchaseDailyGoods", [](AccountManager& a, Action d) { a.BuyRandomItem(101, "1", d); }},
      {"purchaseDiscountsGiftPackage", [](AccountManager& a, Action d) { a.DailyDealReward(301, 2, d); }},
      {"receiveActiveAward deals", [](AccountManager& a, Action d) { a.GetActiveAward("101", 1, d); }},
      {"receivePatrolAward", [](AccountManager& a, Action d) { a.ReceivePatrolAward(d); }},
      {"receiveQuickPatrolAward", [](AccountManager& a, Action d) { a.ReceiveQuickPatrolAward(1, d); }},
      {"receiveTaskAward", [](AccountManager& a, Action d) { a.GetTaskAward("1", "1001", d); }},
      {"receiveActiveAward daily", [](AccountManager& a, Action d) { a.GetActiveAward("1", 1, d); }},
      {"receiveFirstRechargeReward", [](AccountManager& a, Action d) { a.ReceiveFirstRechargeReward(d); }},
      {"receiveMonthCardAward", [](AccountManager& a, Action d) { a.ReceiveMonthCardAward(2, 2, d); }},
      {"receiveCharacterMapAward", [](AccountManager& a, Action d) { a.GetCharacterMapAwardData("C001", d); }},
      {"getMailData again", [](AccountManager& a, Action d) { a.GetMailData(d); }},
      {"updateMailStatus read", [](AccountManager& a, Action d) { a.ChangeMailStatus(FirstMailId(), 1, d); }},
      {"updateMailStatus claimed", [](AccountManager& a, Action d) { a.ChangeMailStatus(FirstMailId(), 2, d); }},
      {"updateMailStatus again", [](AccountManager& a, Action d) { a.ChangeMailStatus(FirstMailId(), 2, d); }},
      {"signIn", [](AccountManager& a, Action d) { a.ReceiveOfSignInData(d); }},
  };
  RunAll(shop);

  // Two more days signed in fill the first cumulative chest.
  const Send signIn = [](AccountManager& a, Action d) { a.ReceiveOfSignInData(d); };
  // Starts at 2 because the shop list has already signed in once. The clock moves before each
  // request, since a second sign-in on the same day would be refused.
  for (int day = 2; day <= 3; ++day) {
    clock::Advance(clock::kDayMs);
    EXPECT_TRUE(Taken(signIn)) << "signIn on day " << day;
  }
  // The 3 is the number of days signed in: one in the shop list and two in the loop. One day fewer
  // and the chest would not be full.
  EXPECT_TRUE(Taken([](AccountManager& a, Action d) { a.ReceiveCumulativeReward(3, d); })) << "the chest";

  // Covers the whole test: an answer may be taken and still leave an engine error behind, which
  // the checks on single steps would not show.
  EXPECT_EQ(engine::ErrorCount(), 0);
  ExpectSoundBooks();
}

/// The operations a player can reach from the lobby, with seeded arguments; many are refused on the way.
void RandomOperation(engine::Random& random, AccountManager& a, Action d) {
  // The track numbers are not consecutive, so an index into this table is drawn instead of the
  // number itself.
  constexpr int kTracks[] = {1, 2, 4, 101};
  // Drawn on every call, even for operations that take no level. Moving it into the cases that use
  // it would shift every later draw and turn the same seed into a different run.
  const int level = random.Int(1, 4);
  // Values without a case of their own fall to default. Adding an operation means widening this
  // range as well, and that changes the sequence the seed produces.
  switch (random.Int(0, 22)) {
    case 0: return a.StartGame(1, level, d);
    // Nothing ties this to an earlier StartGame, so the server also gets results for battles that
    // were never started, with any mix of result, time and kills.
    case 1: return a.LevelClearing(1, level, random.Int(0, 2), random.Int(0, 700), random.Int(0, 500), 1, d);
    case 2: return a.ReceiveLevelAward(level, random.Int(1, 4), d);
    case 3: return a.ReceivePatrolAward(d);
    case 4: return a.ReceiveQuickPatrolAward(random.Int(1, 4), d);
    case 5: return a.ItemUpgrade(random.Int(1, 8), random.Int(1, 4), d);
    case 6: return a.BuySupply(random.Int(1, 4), std::to_string(random.Int(1, 5)), std::to_string(random.Int(1, 3)), d);
    case 7: return a.BuyGold(random.Int(1, 4), std::to_string(random.Int(1, 5)), d);
    case 8: return a.BuyRandomItem(random.Int(101, 107), std::to_string(random.Int(1, 5)), d);
    case 9: return a.ReceiveOfSignInData(d);
    case 10: return a.UnLockTalent(random.Int(1, 12), d);
    case 11: return a.GetTaskAward(std::to_string(random.Int(1, 4)), std::to_string(random.Int(1001, 1012)), d);
    case 12: return a.GetActiveAward(std::to_string(kTracks[random.Int(0, 4)]), random.Int(1, 6), d);
    // 2 pays with an ad and 4 with gems, the two ways the other test also takes.
    case 13: return a.purchaseEnergy(random.Int(0, 2) == 0 ? 2 : 4, d);
    case 14: return a.Resurrection(d);
    case 15: return a.ReceiveLvReward(d);
    case 16: return a.GetDoubleLevelReward(d);
    case 17: return a.DailyDealReward(random.Int(301, 306), 2, d);
    case 18: return a.ReceiveMonthCardAward(random.Int(1, 3), 2, d);
    case 19: return a.ChangeMailStatus(random.Int(1, 4), random.Int(1, 3), d);
    // The ids are fixed, so whether the account owns these three items depends on what the run has
    // handed out so far.
    case 20: return a.Complex(random.Int(1, 4), "[1,2,3]", d);
    default: return a.ReceiveGrowthFundAward(std::to_string(random.Int(1, 4)), std::to_string(random.Int(1, 4)), d);
  }
}

// The outcome of a single operation does not matter here, since refusals are expected. What counts
// is that no mix of accepted and refused requests, in any order the seed gives, leaves the books
// out of balance.
TEST_F(ClientServerTest, ALongSeededRunOfRandomOperationsLeavesTheBooksBalanced) {
  CheckVersion();
  // Both loads are asserted because the random operations need a logged-in account, and the mail
  // operations follow a loaded mail list as they do in the other test.
  ASSERT_TRUE(Taken([](AccountManager& a, Action d) { a.Init(d); }));
  ASSERT_TRUE(Taken([](AccountManager& a, Action d) { a.GetMailData(d); }));
  // A fixed seed draws the same operations and arguments on every run, so a failure can be
  // repeated. The number of calls is part of that: the same seed with fewer calls is just a
  // shorter prefix.
  engine::Random random(20240305);
  int taken = 0;
  constexpr int kCalls = 400;
  for (int call = 0; call < kCalls; ++call) {
    // Now and then hours pass, so that energy recovers, the patrol fills and the day, week and month turn.
    if (random.Int(0, 20) == 0) clock::Advance(random.Int(1, 30) * clock::kHourMs);
    // The generator is captured by reference, because a copy would draw the same values on every
    // call. It also decides the clock jumps, so time and operations come from one sequence.
    taken += Taken([&random](AccountManager& a, Action d) { RandomOperation(random, a, d); }) ? 1 : 0;
  }
  // Enough of them went through to have moved the books.
  EXPECT_GT(taken, kCalls / 10);
  // After 400 answers, many of them refusals, the client must not be left locked as if a request
  // were still under way.
  EXPECT_FALSE(Account().Lock());
  ExpectSoundBooks();
}

}  // namespace
}  // namespace server
