// The game's request layer on a real socket: paths, fields and headers as the server sees them, actions that run
// only in the frame's request phase, one request at a time in order, and every broken answer on the failure path.
#include "net/http/http_server_manager.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "engine/core/error.h"
#include "engine/scene/loop.h"
#include "net/http/http_controller.h"
#include "platform/http/loopback_server.h"
#include "server/game_server.h"
#include "temp_folder.h"

namespace net::http {
namespace {

using testing_http::Answer;
using testing_http::LoopbackServer;
using testing_http::RawRequest;

constexpr int kSuccess = 200;
// Far longer than the 300 ms request timeout that Open sets by default, so a request that times
// out still completes inside one wait.
constexpr int kWaitMs = 5000;

// The body is pasted in as raw JSON, so callers pass valid JSON text: Envelope(401, "null") ends
// in "body":null. The code here belongs to the envelope and is independent of the HTTP status
// given to Answer.
std::string Envelope(int code, const std::string& body = "{}") {
  return R"({"header":{"code":)" + std::to_string(code) + R"(,"msg":"m","time":"1"},"body":)" + body + "}";
}

/// Answers every request with an envelope that names its path.
std::optional<std::string> EchoPath(const RawRequest& request) {
  // The first 200 is the HTTP status, while kSuccess is the envelope's code. The path goes in
  // unescaped, which holds as long as it contains no quotes or backslashes.
  return Answer(200, Envelope(kSuccess, R"({"path":")" + request.path + R"("})"));
}

// Every test works on the one process-wide manager, so whatever a test opens, subscribes or sets
// there would reach the next test unless TearDown undoes it.
class HttpServerManagerTest : public ::testing::Test {
 protected:
  // Listeners on Busy and Idle capture locals of the test body by reference, so they must be gone
  // before another test sends anything. Uid is static and would otherwise add a login to tests
  // that expect none.
  void TearDown() override {
    Manager().Close();
    Manager().Busy.Clear();
    Manager().Idle.Clear();
    HttpServerManager::Uid.clear();
  }
  static HttpServerManager& Manager() { return HttpServerManager::Instance(); }

  // May be called again within a test to point the same manager at another server. The short
  // default timeout keeps the silent-server case quick.
  void Open(const std::string& baseUrl, int timeoutMs = 300) {
    Manager().Open({.baseUrl = baseUrl, .version = "1.0.0", .successCode = kSuccess, .timeoutMs = timeoutMs},
                   platform::http::OpenDesktopHttpClient());
  }
  /// Frames, as the driver runs them: each waits for the request in flight first.
  static void Settle() {
    // Pending counts waiting requests as well as the one in flight. Each turn finishes one request
    // and then steps a frame, which runs its action and lets the next one go, so requests sent
    // from inside an action are drained too. A failed assertion leaves only this function, not the
    // calling test.
    while (Manager().Pending() > 0) {
      ASSERT_TRUE(Manager().WaitForCompletions(kWaitMs));
      engine::loop::Step(false);
    }
  }
  /// Sends and records what the actions saw.
  void Send(HttpApi api, Fields fields = {}, std::string requestId = NewRequestId()) {
    // The slot is reserved before sending and addressed by index, because a later Send may
    // reallocate the vector and a reference into it would dangle. A slot that is still empty means
    // that neither action has run.
    const int index = static_cast<int>(seen.size());
    seen.emplace_back();
    HttpController::RequestData(
        api, fields, [this, index](const std::string& answer) { seen[index] = "answer " + answer; },
        [this, index](const RequestFailure& failure) { seen[index] = "failure " + std::to_string(int(failure.kind)); },
        std::move(requestId));
  }

  // One entry per Send, in sending order. It may be cleared only when nothing is pending, since
  // the actions write to their index without a check.
  std::vector<std::string> seen;
};

TEST_F(HttpServerManagerTest, EachEndpointPostsToItsRouteWithItsHeaders) {
  LoopbackServer server(EchoPath);
  Open(server.BaseUrl());
  const std::pair<HttpApi, const char*> cases[] = {
      {HttpApi::checkVersion, "/game/checkVersion"},
      {HttpApi::visitorLogin, "/user/visitorLogin"},
      {HttpApi::noviceGuide, "/user/noviceGuide"},
      {HttpApi::guideReward, "/user/guideReward"},
      {HttpApi::purchaseSupplyCrate, "/game/purchaseSupplyCrate"},
      {HttpApi::receiveCharacterMapAward, "/game/receiveCharacterMapAward"},
  };
  // Ids built from the endpoint's name let each recorded request be matched to its own case below.
  for (const auto& [api, path] : cases) Send(api, {}, std::string("id-") + std::string(HttpApiName(api)));
  Settle();
  // Set only after the first batch has settled, so none of those requests can pick up the uid. The
  // one sent next must carry it.
  HttpServerManager::Uid = "100001";
  Send(HttpApi::startGame, {}, "after-login");
  Settle();

  const std::vector<RawRequest> requests = server.Requests();
  // Has to stop the test on a mismatch, because the loop below indexes requests by case.
  ASSERT_EQ(requests.size(), std::size(cases) + 1);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(requests[i].path, cases[i].second);
    EXPECT_EQ(requests[i].body, "") << "an operation without fields posts an empty form";
    EXPECT_EQ(requests[i].Header("uid"), "") << "no uid before the login answered";
    EXPECT_EQ(requests[i].Header("v"), "1.0.0");
    EXPECT_EQ(requests[i].Header("request-id"), "id-" + std::string(HttpApiName(cases[i].first)));
  }
  EXPECT_EQ(requests.back().Header("uid"), "100001");
  EXPECT_EQ(requests.back().Header("request-id"), "after-login");
  EXPECT_NE(NewRequestId(), NewRequestId());
}

TEST_F(HttpServerManagerTest, FieldsArriveInTheOrderTheOperationAddedThem) {
  LoopbackServer server(EchoPath);
  Open(server.BaseUrl());
  // The order is deliberately not alphabetical: a sorted container would put killBoss straight
  // after gameType and change the body.
  Send(HttpApi::levelClearing, {{"gameType", "1"},
                                {"level", "3"},
                                {"result", "1"},
                                {"survivalTime", "600"},
                                {"killMonster", "1500"},
                                {"killBoss", "3"}});
  Settle();
  ASSERT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(server.Requests()[0].body, "gameType=1&level=3&result=1&survivalTime=600&killMonster=1500&killBoss=3");
}

TEST_F(HttpServerManagerTest, ActionsRunInTheRequestPhaseNeverInsideTheSendEvenWithTheServerInProcess) {
  const std::string folder = testing_support::MakeTempFolder("hordefall-inprocess").string();
  std::string error;
  // Port 0 lets the system pick a free port, so the address must be taken from the started server.
  // Version 1.0.1 differs from the client's 1.0.0, so finding it in the answer shows that it came
  // from the server.
  const auto server = server::GameServer::Start({.dataFolder = folder, .port = 0, .newestVersion = "1.0.1"}, error);
  ASSERT_TRUE(server) << error;
  Open(server->BaseUrl());

  Send(HttpApi::checkVersion, {{"openId", "device"}});
  // An empty slot shows that Send returned without running an action.
  EXPECT_EQ(seen[0], "");
  ASSERT_TRUE(Manager().WaitForCompletions(kWaitMs));
  EXPECT_EQ(seen[0], "") << "waiting runs no action";
  engine::loop::Step(false);
  EXPECT_NE(seen[0].find(R"("newestVersion":"1.0.1")"), std::string::npos) << seen[0];
  EXPECT_EQ(Manager().Pending(), 0);
  // The client lets go of its connection first, as the game does at its end.
  Manager().Close();
  std::filesystem::remove_all(folder);
}

TEST_F(HttpServerManagerTest, RequestsGoOutInOrderOneAtATimeEachToItsOwnActions) {
  LoopbackServer server(EchoPath);
  Open(server.BaseUrl());
  Send(HttpApi::getStoreData);
  Send(HttpApi::getSignInData);
  Send(HttpApi::getMailData);
  // The request already in flight is counted along with the two behind it.
  EXPECT_EQ(Manager().Pending(), 3);

  ASSERT_TRUE(Manager().WaitForCompletions(kWaitMs));
  // The first answer has arrived but no frame has run its action, so the second request must not
  // have reached the server.
  EXPECT_EQ(server.Requests().size(), 1u) << "the second waits for the first's action";
  Settle();
  const std::vector<RawRequest> requests = server.Requests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0].path, "/game/getStoreData");
  EXPECT_EQ(requests[2].path, "/game/getMailData");
  EXPECT_EQ(seen, (std::vector<std::string>{"answer " + Envelope(kSuccess, R"({"path":"/game/getStoreData"})"),
                                            "answer " + Envelope(kSuccess, R"({"path":"/game/getSignInData"})"),
                                            "answer " + Envelope(kSuccess, R"({"path":"/game/getMailData"})")}));
}

TEST_F(HttpServerManagerTest, AnActionThatSendsAgainWaitsBehindThoseAlreadyWaiting) {
  LoopbackServer server(EchoPath);
  Open(server.BaseUrl());
  int busy = 0;
  int idle = 0;
  Manager().Busy.Add(engine::Callback<>::Unowned([&] { ++busy; }));
  Manager().Idle.Add(engine::Callback<>::Unowned([&] { ++idle; }));
  std::vector<std::string> order;
  // The mail request is queued before any frame runs, so when the tasks action sends its patrol
  // request, that one lands behind mail. Something is therefore waiting at each step until patrol
  // is done, which is why Idle is raised once.
  HttpController::RequestData(
      HttpApi::getTaskData, {},
      [&](const std::string&) {
        order.push_back("tasks");
        HttpController::RequestData(
            HttpApi::getPatrolData, {}, [&](const std::string&) { order.push_back("patrol"); }, nullptr);
      },
      nullptr);
  HttpController::RequestData(
      HttpApi::getMailData, {}, [&](const std::string&) { order.push_back("mail"); }, nullptr);
  Settle();
  EXPECT_EQ(order, (std::vector<std::string>{"tasks", "mail", "patrol"}));
  EXPECT_EQ(busy, 1) << "raised only when the first of a run is sent";
  EXPECT_EQ(idle, 1) << "raised only when nothing is left";
}

TEST_F(HttpServerManagerTest, EveryBrokenAnswerTakesTheFailurePath) {
  struct Case {
    const char* name;
    testing_http::Responder responder;
    FailureKind kind;
  };
  // Forty nested arrays inside the envelope's own object, well-formed JSON that is refused for its
  // depth alone.
  const std::string deep = std::string(40, '[') + std::string(40, ']');
  // The cut answer promises 90 bytes and delivers 10, and the long one is 2 << 20 = 2,097,152
  // spaces. The refusal shows that a readable envelope outranks the HTTP status: 400 with code 401
  // is Refused, whereas the 500 page is NotAnEnvelope because its body cannot be read as one.
  const Case cases[] = {
      {"a silent server", [](const RawRequest&) { return std::nullopt; }, FailureKind::TimedOut},
      {"a cut answer",
       [](const RawRequest&) { return std::string("HTTP/1.1 200 OK\r\nContent-Length: 90\r\n\r\n{\"header\":"); },
       FailureKind::Unreachable},
      {"an answer too long", [](const RawRequest&) { return Answer(200, std::string(2 << 20, ' ')); },
       FailureKind::TooLarge},
      {"an answer too deep",
       [&](const RawRequest&) { return Answer(200, R"({"header":{"code":200},"body":)" + deep + "}"); },
       FailureKind::TooLarge},
      {"an error page", [](const RawRequest&) { return Answer(500, "<html>Internal error</html>"); },
       FailureKind::NotAnEnvelope},
      {"mutated JSON", [](const RawRequest&) { return Answer(200, R"({"header":{"code":200,"msg":"ok"},"bo)"); },
       FailureKind::NotAnEnvelope},
      {"no header", [](const RawRequest&) { return Answer(200, R"({"body":{}})"); }, FailureKind::NotAnEnvelope},
      {"a code as text", [](const RawRequest&) { return Answer(200, R"({"header":{"code":"200"}})"); },
       FailureKind::NotAnEnvelope},
      {"a refusal", [](const RawRequest&) { return Answer(400, Envelope(401, "null")); }, FailureKind::Refused},
  };
  int idle = 0;
  Manager().Idle.Add(engine::Callback<>::Unowned([&] { ++idle; }));
  for (const Case& test : cases) {
    LoopbackServer server(test.responder);
    Open(server.BaseUrl());
    // Makes the next Send use slot 0 again, which is safe because the previous turn settled.
    seen.clear();
    Send(HttpApi::purchaseGold);
    Settle();
    EXPECT_EQ(seen[0], "failure " + std::to_string(int(test.kind))) << test.name;
  }
  EXPECT_EQ(idle, static_cast<int>(std::size(cases))) << "a failure lets the busy overlay go for its notice";

  // Brackets inside a text are no nesting.
  LoopbackServer server([](const RawRequest&) {
    // Sixty brackets exceed the forty refused above, so a depth check that counted brackets within
    // strings would fail this answer.
    return Answer(200, R"({"header":{"code":200,"msg":")" + std::string(60, '[') + R"("}})");
  });
  Open(server.BaseUrl());
  seen.clear();
  Send(HttpApi::purchaseGold);
  Settle();
  EXPECT_EQ(seen[0].rfind("answer ", 0), 0u) << seen[0];
}

TEST_F(HttpServerManagerTest, AGetFetchesACompleteAddressBareAndPassesAnyAnswerOn) {
  LoopbackServer server([](const RawRequest&) { return Answer(200, "plain text, no envelope"); });
  Open(server.BaseUrl());
  // Set so that the missing uid header on the GET means it was left off, not that there was none
  // to send.
  HttpServerManager::Uid = "100001";
  std::string answer;
  Manager().RequestData(
      server.BaseUrl() + "/files/notes.txt?x=1", [&](const std::string& text) { answer = text; }, nullptr);
  // The post receives the same plain text as the GET but must fail on it, since only posts require
  // an envelope.
  Send(HttpApi::getMailData);
  Settle();
  const std::vector<RawRequest> requests = server.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].method, "GET");
  EXPECT_EQ(requests[0].path, "/files/notes.txt?x=1");
  EXPECT_EQ(requests[0].Header("uid"), "");
  EXPECT_EQ(requests[0].Header("v"), "");
  EXPECT_EQ(requests[0].Header("request-id"), "");
  EXPECT_EQ(answer, "plain text, no envelope");
  EXPECT_EQ(requests[1].method, "POST") << "the post behind it waited its turn";
  EXPECT_EQ(seen[0], "failure " + std::to_string(int(FailureKind::NotAnEnvelope)));
}

TEST_F(HttpServerManagerTest, ARequestBeforeTheConnectionIsOpenIsAnEngineError) {
  // Relies on the manager being closed, either never opened or closed by an earlier TearDown. The
  // error is thrown to the caller and does not go through the failure action.
  EXPECT_THROW(Send(HttpApi::checkVersion), engine::Error);
}

}  // namespace
}  // namespace net::http
