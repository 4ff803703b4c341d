// What the gateway's answers do to what it keeps and to the player: a story result merged into the login's level
// list, the talents, unlocks, artifacts, month cards and fund tracks edited in place; the open id the device logs in
// with; and the time functions every countdown of the lobby shows.
#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include "account_fixture.h"
#include "foundation/services/interface/device_info.h"
#include "foundation/services/language/multilingual_manager.h"
#include "foundation/state/player_data.h"
#include "foundation/tables/Template/static_dna_data.h"
#include "platform/json/json_reader.h"
#include "platform/preferences/preferences.h"

namespace game {
namespace {

using testing::AccountTest;
using testing::Envelope;
using testing_http::Answer;

// Parses a JSON text into one record. A text that can't be parsed is recorded as a failure with
// the reader's fault text, and the caller still gets a default record. The check is an EXPECT
// because an ASSERT returns without a value and so can't stand in a function that returns one.
template <class Data>
Data Read(const std::string& json) {
  std::string fault;
  std::optional<Data> data = platform::json::ReadJson<Data>(json, &fault);
  EXPECT_TRUE(data) << fault;
  return data.value_or(Data{});
}

/// Levels as "level:gameResult" pairs, in list order.
std::vector<std::string> Levels(const std::optional<std::vector<account::LevelData>>& levels) {
  std::vector<std::string> shown;
  for (const account::LevelData& level : levels.value_or(std::vector<account::LevelData>{})) {
    shown.push_back(std::to_string(level.level) + ":" + std::to_string(level.gameResult));
  }
  return shown;
}

TEST(AccountTimeTest, CountdownsAndPricesOfWaits) {
  // The second time minus the first is divided by 1000 and cut toward zero: 2500 gives 2 and -2500
  // gives -2, where rounding down would give -3.
  EXPECT_EQ(AccountManager::GetResidueTime(1000, 3500), 2);
  EXPECT_EQ(AccountManager::GetResidueTime(3500, 1000), -2);

  struct Case {
    float seconds;
    const char* withUnits;
    const char* plain;
  };
  // Two units at most are shown. 90001 seconds are one day, one hour and one second, so the second
  // is dropped, and the plain form shows days and hours as "01:01", just as it would show an hour
  // and a minute. 42.9 is cut to 42, not rounded, and the plain form keeps "00" for the minutes. A
  // negative time gives no text.
  const Case cases[] = {
      {86400.f + 3600.f + 1.f, "1 d 1 h", "01:01"},
      {3600.f + 120.f + 5.f, "1 h 2 m", "01:02"},
      {125.f, "2 m 5 s", "02:05"},
      {42.9f, "42 s", "00:42"},
      {-5.f, nullptr, nullptr},
  };
  // The unit letters expected in the table hold for this language setting, so it is fixed before
  // the first case runs.
  MultilingualManager::LID = 0;
  for (const Case& test : cases) {
    SCOPED_TRACE(test.seconds);
    // Gives a missing result a visible text. A null expectation is turned into the same text
    // below, so the two compare as strings and no string is built from a null pointer.
    const auto text = [](const std::optional<std::string>& shown) { return shown.value_or("(none)"); };
    EXPECT_EQ(text(AccountManager::ToTimeFormat(test.seconds, true)), test.withUnits ? test.withUnits : "(none)");
    EXPECT_EQ(text(AccountManager::ToTimeFormat(test.seconds, false)), test.plain ? test.plain : "(none)");
  }

  // The price is not proportional to the wait: half a minute costs as much as a whole one, and a
  // day costs 260, not 24 times the 20 of an hour.
  for (const auto& [seconds, gems] : {std::pair{0.f, 0}, {30.f, 1}, {60.f, 1}, {3600.f, 20}, {86400.f, 260}}) {
    EXPECT_EQ(AccountManager::TimeToDiamond(seconds), gems) << seconds << " s";
  }
  // Halves go away from zero on both sides. Rounding to the even neighbour would give 2 and -2 for
  // the two ties, and 2.5 is exact in a float, so these are real ties.
  for (const auto& [input, rounded] : {std::pair{2.5f, 3}, {2.49f, 2}, {-2.5f, -3}, {-2.4f, -2}}) {
    EXPECT_EQ(AccountManager::Round(input), rounded) << input;
  }
}

TEST_F(AccountTest, TheOpenIdIsTheDevicesUnlessOneIsStoredAndTheLoginSendsWhatIsStored) {
  // The empty text and "x" both count as nothing stored, so the device's own id is sent for them;
  // "device-b" takes its place.
  for (const auto& [stored, sent] :
       {std::pair{"", DeviceInfo::GetUID()}, {"x", DeviceInfo::GetUID()}, {"device-b", std::string("device-b")}}) {
    SCOPED_TRACE(stored);
    platform::preferences::SetString("OpenID", stored);
    // The server's list of requests grows over the rounds, so this round's two are found by their
    // distance from the count taken here.
    const std::size_t before = server->Requests().size();
    Account().CheckVersion();
    // Waiting here puts the version check ahead of the login in the list, which the two positions
    // below rely on.
    Settle();
    Account().Init({});
    Settle();
    const auto requests = server->Requests();
    // Stops the test when a request is missing, since the next lines index both.
    ASSERT_EQ(requests.size(), before + 2);
    EXPECT_EQ(requests[before].body, "openId=" + sent);
    EXPECT_EQ(requests[before + 1].body, "openId=" + sent);
    EXPECT_EQ(AccountManager::OpenID(), sent);
  }
}

class HandlersTest : public AccountTest {
 protected:
  // The base set-up goes first, so that the login record is laid over whatever it leaves in the
  // account.
  void SetUp() override {
    AccountTest::SetUp();
    KeepLogin();
  }
  /// A login answer with two levels played, five genes and one system unlocked.
  static void KeepLogin() {
    // Written straight into the account, with no request. The values are picked to make edits
    // visible: one level won and one lost, genes to count down from, and system 4 already in the
    // list so that a second unlock of it shows.
    Account().LoginData = Read<account::LoginData>(R"({"header":{"code":200},"body":{"user":{"id":1},
      "gameData":{"levelData":[{"level":1,"gameResult":1},{"level":2,"gameResult":0}],
                  "talent":{"general":0,"core":0,"gene":5},"systemUnlock":[4]}}})");
  }
  /// Sends one call with this body as its answer, and waits for it.
  void Answered(const std::string& path, const std::string& body, const std::function<void()>& send) {
    // The answer must be in place before the call goes out, and Settle must return before a test
    // looks at the kept records, because the handler edits them only once the answer is in.
    Script(path, Answer(200, Envelope(body)));
    send();
    Settle();
  }
  // A reference, so each use sees the record as the last answer left it. LoginData, its body and
  // its gameData must all be present, as they are after KeepLogin.
  static account::LoginGameData& Game() { return *Account().LoginData->body->gameData; }
};

TEST_F(HandlersTest, AStoryResultReplacesItsLevelAndOnlyANewWinIsAppended) {
  struct Case {
    const char* name;
    int gameType;
    int result;
    const char* answer;
    std::vector<std::string> levels;
  };
  // Each case starts from 1:1 and 2:0. The call names level 3 throughout, yet the first answer
  // changes level 2, so the merge goes by the level numbers in the answer. A known level is
  // replaced where it stands and a new one goes to the end, which is why 4 follows 2 although the
  // answer lists it first. With game type 2 the list stays as it was, even for a win.
  const Case cases[] = {
      {"a level played before", 1, 1, R"([{"level":2,"gameResult":1}])", {"1:1", "2:1"}},
      {"a new level won", 1, 1, R"([{"level":3,"gameResult":1}])", {"1:1", "2:0", "3:1"}},
      {"a new level lost", 1, 0, R"([{"level":3,"gameResult":0}])", {"1:1", "2:0"}},
      {"a win with the next level's record",
       1,
       1,
       R"([{"level":4,"gameResult":1},{"level":2,"gameResult":1}])",
       {"1:1", "2:1", "4:1"}},
      {"a gold level", 2, 1, R"([{"level":3,"gameResult":1}])", {"1:1", "2:0"}},
  };
  // Starts from zero so that the check after the loop shows whether the 9 gold of any answer was
  // added.
  PlayerData::Coin = 0;
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // Puts the two levels back for each case; otherwise the level 3 won in the second case would
    // still be there in the third.
    KeepLogin();
    Answered("/game/levelClearing", std::string(R"({"reward":{"gold":9},"levelData":)") + test.answer + "}",
             [&] { Account().LevelClearing(test.gameType, 3, test.result, 60, 10, 0, {}); });
    EXPECT_EQ(Levels(Game().levelData), test.levels);
  }
  EXPECT_EQ(PlayerData::Coin, 0) << "the lobby applies a battle's reward, not the answer";
}

TEST_F(HandlersTest, AnswersEditTheKeptRecordsInPlace) {
  using Template::static_dna_data;
  // The ids come from the table's own rows, so the test follows the table if its ids change. The
  // check below makes sure that the second row really is a core one, without which the gene count
  // would prove nothing.
  const int general = static_dna_data::Tables[1].EvolveId;
  const int core = static_dna_data::Tables[241].EvolveId;
  ASSERT_NE(static_dna_data::Tables[241].Core, 0);
  // Both answers are empty, so the new ids in the record can come only from the arguments of the
  // calls.
  Answered("/game/unlockTalent", "{}", [&] { Account().UnLockTalent(general, {}); });
  Answered("/game/unlockTalent", "{}", [&] { Account().UnLockTalent(core, {}); });
  EXPECT_EQ(Game().talent->general, general);
  EXPECT_EQ(Game().talent->core, core);
  EXPECT_EQ(Game().talent->gene, 4) << "a core talent takes one gene, a general one none";

  Answered("/game/unlockSystem", "{}", [] { Account().UnLockSystem(4, {}); });
  // The id is appended without a look at what is already there: the list held 4 and now holds it
  // twice.
  EXPECT_EQ(*Game().systemUnlock, (std::vector<int>{4, 4}));

  // W001 appears twice, so the checks can tell an edit of the first match from an edit of every
  // match.
  Account().ArtifactData = Read<account::ArtifactData>(R"({"header":{},"body":{"artifact":[
    {"id":"W001","level":2,"status":1},{"id":"W002","level":1,"status":0},{"id":"W001","level":2,"status":0}]}})");
  const auto statuses = [] {
    std::vector<int> shown;
    for (const auto& artifact : *Account().ArtifactData->body->artifact) shown.push_back(artifact.status);
    return shown;
  };
  // With the same id on both sides the order decides: the status goes to 0 and then to 1. Setting
  // before removing would leave W002 at 0.
  Answered("/game/updateArtifactStatus", "{}", [] { Account().updateArtifactStatus("W002", "W002", {}); });
  EXPECT_EQ(statuses(), (std::vector<int>{1, 1, 0})) << "taken out and put back in: in use";
  // Both W001 entries go to 0, and F009, which is not in the list, is neither added nor reported.
  Answered("/game/updateArtifactStatus", "{}", [] { Account().updateArtifactStatus("W001", "F009", {}); });
  EXPECT_EQ(statuses(), (std::vector<int>{0, 1, 0})) << "every entry of the id changes";
  // The call names F009 while the answer carries W001, which is kept. Nothing changes, so the
  // entry is looked up by the id of the call and not by that of the answer.
  Answered("/game/upgradeArtifact", R"({"artifact":{"id":"W001","level":3,"status":1}})",
           [] { Account().UpgradeArtifact("F009", {}); });
  EXPECT_EQ(statuses(), (std::vector<int>{0, 1, 0})) << "an id not kept changes nothing";
  Answered("/game/upgradeArtifact", R"({"artifact":{"id":"W001","level":3,"status":1}})",
           [] { Account().UpgradeArtifact("W001", {}); });
  EXPECT_EQ(statuses(), (std::vector<int>{1, 1, 1}));
  // Index 2 is the second W001 entry, so the new level reached the duplicate as well as the first.
  EXPECT_EQ((*Account().ArtifactData->body->artifact)[2].level, 3);

  PlayerData::Coin = 0;
  // Unlike a battle's answer, this one is applied at once: the 7 gold goes to the coins. The item
  // is dropped from the kept answer too, whose list is still present but empty.
  Answered("/game/receiveMonthCardAward",
           R"({"reward":{"gold":7,"backpack":[{"id":90,"itemId":"C002","type":1,"subtype":1}]}})",
           [] { Account().ReceiveMonthCardAward(1, 2, {}); });
  EXPECT_EQ(PlayerData::Coin, 7);
  EXPECT_TRUE(GameData::PlayerData->backpackItemDatas.empty()) << "a month card grants no items";
  EXPECT_TRUE(Account().MonthCardRewardData->body->reward->backpack->empty());

  // What counts is whether a list is present, not what it holds: an empty secondAward already
  // turns its flag on. The last answer has no thirdAward and turns that flag off again, so both
  // flags are written on every answer.
  for (const auto& [fund, second, third] : {std::tuple{R"({"firstAward":[]})", false, false},
                                            {R"({"firstAward":[],"secondAward":[],"thirdAward":[]})", true, true},
                                            {R"({"secondAward":[1]})", true, false}}) {
    Answered("/game/getGrowthFundData", std::string(R"({"growthFund":)") + fund + "}",
             [] { Account().GetGrowthFundData({}); });
    EXPECT_EQ(PlayerData::IsLockGrowthFund2, second) << fund;
    EXPECT_EQ(PlayerData::IsLockGrowthFund3, third) << fund;
  }
}

}  // namespace
}  // namespace game
