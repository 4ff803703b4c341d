// The whole start-up through the real game: the logo, the version check, the login and every account load over
// real HTTP, the unlocks the account has earned, and the way on to the lobby or, on the first start, the battle.
#include <gtest/gtest.h>

#include <httplib.h>

#include <mutex>
#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "engine/core/error.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "foundation/state/game_data.h"
#include "foundation/state/player_data.h"
#include "foundation/tables/Template/static_level_info.h"
#include "net/account/account_manager.h"
#include "platform/http/loopback_server.h"
#include "server/answer_codes.h"

namespace game {
namespace {

/// The login answer of an account that has played: level 4 unlocked, the first guide done, one piece of equipment.
const char* kLogin = R"({"wallet":{"curGold":500,"curDiamond":40,"curEnergy":30,"energyTimer":0},
  "gameData":{"lv":3,"exp":0,"level":4,"levelData":[],"backpack":[
      {"id":7,"itemId":"G001","type":2,"subtype":2,"quality":10,"lv":1,"amount":1,"status":1}],
    "talent":{"general":0,"core":0,"gene":0},"resurrection":0,"systemUnlock":[]},
  "user":{"id":31,"noviceGuide":["guide_control"],"noviceSignIn":0,"novice7Task":0,"firstRecharge":0}})";

/// Answers every endpoint the way the game's server does, for a start-up that does not wait on it.
class ScriptedServer {
 public:
  explicit ScriptedServer(std::string login,
                          std::string version = R"({"version":{"newestVersion":"1.0.0","versionType":2}})")
      : login(std::move(login)), version(std::move(version)) {}

  std::string BaseUrl() const { return socket.BaseUrl(); }
  std::vector<std::string> Paths() const {
    std::vector<std::string> paths;
    for (const auto& request : socket.Requests()) paths.push_back(request.path + " " + request.body);
    return paths;
  }

 private:
  std::optional<std::string> Answer(const testing_http::RawRequest& request) const {
    std::string body = "{}";
    if (request.path == "/user/visitorLogin") body = login;
    if (request.path == "/game/checkVersion") body = version;
    if (request.path == "/game/getEventTrackingData") body = R"({"levelInt":2,"register":0})";
    if (request.path == "/game/startGame") body = R"({"energyTimer":0})";
    return testing_http::Answer(200, R"({"header":{"code":)" + std::to_string(server::kSuccessCode) +
                                         R"(,"msg":"","time":"0"},"body":)" + body + "}");
  }

  std::string login;
  std::string version;
  testing_http::LoopbackServer socket{[this](const testing_http::RawRequest& request) { return Answer(request); }};
};

std::unique_ptr<drive::Driver> Open(const std::string& server) {
  // The guides are class-wide; a run in the same process as another starts them afresh.
  for (const auto& [name, done] : PlayerData::NoviceGuide) PlayerData::NoviceGuide[name] = 0;
  std::string error;
  auto driver = drive::Driver::Open({.server = server}, error);
  EXPECT_TRUE(driver) << error;
  return driver;
}

TEST(StartUpTest, TheChainLoadsTheAccountInOrderAndLeavesForTheLobby) {
  engine::TakeErrors();
  const ScriptedServer server(kLogin);
  auto driver = Open(server.BaseUrl());
  ASSERT_TRUE(driver);
  const drive::Outcome reached = driver->Run("until Lobby 30");
  ASSERT_TRUE(reached.ok) << reached.error;

  const std::vector<std::string> expected = {
      "/game/checkVersion openId=", "/user/visitorLogin openId=", "/game/getEventTrackingData ",
      "/game/getStoreData ",        "/game/getSignInData ",       "/game/getGrowthFundData ",
      "/game/getPatrolData ",       "/game/getMailData ",         "/game/getTaskData ",
      "/game/getNovice7TaskData ",  "/game/getArtifactData ",     "/game/getDiscountsGiftPackageData ",
      "/game/getMonthCardData ",    "/game/getCharacterMapData ",
  };
  std::vector<std::string> paths = server.Paths();
  // The open id is random; only its field matters here.
  for (std::string& path : paths) {
    if (const std::size_t at = path.find("openId="); at != std::string::npos) path.resize(at + 7);
  }
  ASSERT_GE(paths.size(), expected.size());
  EXPECT_EQ(std::vector(paths.begin(), paths.begin() + static_cast<long>(expected.size())), expected);
  // Then what the account has earned: chapter rows below level 4 and the equipment system, and the seven-day
  // tasks whose chapter it has passed.
  const std::vector<std::string> after(paths.begin() + static_cast<long>(expected.size()), paths.end());
  EXPECT_NE(std::find(after.begin(), after.end(), "/game/unlockSystem id=9"), after.end());
  EXPECT_NE(std::find(after.begin(), after.end(), "/game/unlockSystem id=4"), after.end());
  EXPECT_EQ(std::find(after.begin(), after.end(), "/game/unlockSystem id=11"), after.end());
  EXPECT_NE(std::find(after.begin(), after.end(), "/game/getNovice7TaskData "), after.end());
  EXPECT_EQ(PlayerData::NoviceGuide["guide_equipment"], 1) << "an unlocked system's guide counts as done";
  EXPECT_EQ(PlayerData::Coin, 500);
  EXPECT_EQ(driver->State().find(R"("chapter":4)") != std::string::npos, true) << driver->State();
  EXPECT_FALSE(AccountManager::Instance().StartUp);
  driver.reset();
  EXPECT_TRUE(engine::TakeErrors().empty());
}

TEST(StartUpTest, TheFirstStartGoesStraightIntoTheFirstBattle) {
  engine::TakeErrors();
  std::string login = kLogin;
  login.replace(login.find(R"(["guide_control"])"), 17, "[]");
  const ScriptedServer server(login);
  auto driver = Open(server.BaseUrl());
  ASSERT_TRUE(driver);
  for (int frame = 0; frame < 60 * 30 && engine::scenes::Current().Name() == "Start"; ++frame) driver->Frames(1);
  EXPECT_EQ(engine::scenes::Current().Name(), "Loading");
  EXPECT_EQ(server.Paths().back(), "/game/startGame gameType=1&level=1");
  EXPECT_EQ(PlayerData::Energy, 30 - Template::static_level_info::Tables[1].EnergyCost);
  EXPECT_EQ(PlayerData::NowSelectLevel, 1);
  driver.reset();
  EXPECT_TRUE(engine::TakeErrors().empty());
}

TEST(StartUpTest, ANewerVersionShowsItsNoticeWhichHoldsStartUpUntilClosed) {
  struct Case {
    const char* version;
    const char* tip;
    const char* gift;  // the reward icon's amount, or none
    bool closable;
  };
  const Case cases[] = {
      {R"({"version":{"newestVersion":"1.1.0","versionType":2,"versionDesc":"version_desc_1","reward":{"diamond":100}}})",
       "A new version is ready.", "x100", true},
      {R"({"version":{"newestVersion":"1.1.0","versionType":1,"versionDesc":"no_such_text","reward":{"gold":9}}})", "",
       nullptr, false},
  };
  for (const Case& test : cases) {
    engine::TakeErrors();
    const ScriptedServer server(kLogin, test.version);
    auto driver = Open(server.BaseUrl());
    ASSERT_TRUE(driver);
    const drive::Outcome shown = driver->Run("until obj_UpdateTip 30");
    ASSERT_TRUE(shown.ok) << shown.error;
    ASSERT_TRUE(driver->Run("wait 2").ok);
    engine::Object& body = *engine::scenes::Find("Canvas")->FindChild("Login/obj_UpdateTip/Body");
    EXPECT_EQ(body.GetChild("tex_Version").Require<engine::ui::Text>().GetText(), "v1.1.0");
    EXPECT_EQ(body.GetChild("tex_TipInfo").Require<engine::ui::Text>().GetText(), test.tip);
    const engine::Object& gifts = body.GetChild("trans_Reward");
    ASSERT_EQ(gifts.ChildCount(), test.gift ? 1 : 0);
    if (test.gift) {
      EXPECT_NE(driver->State().find(test.gift), std::string::npos) << driver->State();
    }
    EXPECT_EQ(body.GetChild("Close").ActiveSelf(), test.closable);
    EXPECT_EQ(server.Paths().size(), 1u) << "start-up waits at the notice";
    if (test.closable) {
      ASSERT_TRUE(driver->Run("tap Canvas/Login/obj_UpdateTip/Body/Close").ok);
      const drive::Outcome reached = driver->Run("until Lobby 30");
      EXPECT_TRUE(reached.ok) << reached.error;
    }
    driver.reset();
    EXPECT_TRUE(engine::TakeErrors().empty());
  }
}

/// The chain's endpoints that the game's own server does not answer yet.
std::vector<std::string> MissingEndpoints(const std::string& baseUrl) {
  std::vector<std::string> missing;
  httplib::Client client(baseUrl);
  for (const char* path : {"/game/getEventTrackingData", "/game/getStoreData", "/game/getSignInData",
                           "/game/getGrowthFundData", "/game/getPatrolData", "/game/getMailData", "/game/getTaskData",
                           "/game/getNovice7TaskData", "/game/getArtifactData", "/game/getDiscountsGiftPackageData",
                           "/game/getMonthCardData", "/game/getCharacterMapData", "/game/unlockSystem"}) {
    const httplib::Result result = client.Post(path, "", "application/x-www-form-urlencoded");
    if (!result) continue;
    const auto envelope = nlohmann::json::parse(result->body, nullptr, false);
    if (envelope.is_object() && envelope["header"]["code"] == server::kUnknownEndpoint) missing.push_back(path);
  }
  return missing;
}

TEST(StartUpTest, ANewAccountLogsInAgainstTheGamesOwnServer) {
  engine::TakeErrors();
  auto driver = Open("");
  ASSERT_TRUE(driver);
  if (const auto missing = MissingEndpoints(net::http::HttpServerManager::Instance().Settings().baseUrl);
      !missing.empty()) {
    // Until the server answers them the chain stops at the notice, as it must.
    ASSERT_TRUE(driver->Run("until ServerTipPanel 30").ok);
    driver.reset();
    engine::TakeErrors();
    GTEST_SKIP() << "the local server does not answer " << missing.front() << " and " << missing.size() - 1
                 << " more of the login chain yet";
  }
  // A new account has not played its first battle, so start-up takes it there.
  for (int frame = 0; frame < 60 * 60 && engine::scenes::Current().Name() == "Start"; ++frame) driver->Frames(1);
  EXPECT_EQ(engine::scenes::Current().Name(), "Loading");
  EXPECT_GT(AccountManager::Instance().GetUid(), 0);
  driver.reset();
  EXPECT_TRUE(engine::TakeErrors().empty());
}

}  // namespace
}  // namespace game
