// The desktop HTTP client on a real socket: what it sends, that completions wait for the poll, and how each kind of
// broken answer ends.
#include "platform/http/http_client.h"

#include <gtest/gtest.h>

#include "platform/http/loopback_server.h"

namespace platform::http {
namespace {

using testing_http::Answer;
using testing_http::LoopbackServer;
using testing_http::RawRequest;

// A ceiling on one wait, not a delay: a wait returns as soon as a completion is ready. It sits far
// above the 300 ms request timeout used below, so a silent server ends by the client's own timeout
// and not by this one.
constexpr int kWaitMs = 5000;

struct Outcome {
  bool done = false;
  HttpResponse response;
};

/// Posts and waits for the answer the way the game does: through the poll.
HttpResponse PostAndWait(HttpClient& client, HttpRequest request) {
  // The callback writes into this local, so it has to run before the function returns; the loop
  // polls until it has. If a wait returns false first, the caller gets a default-constructed
  // response.
  Outcome outcome;
  client.Send(std::move(request), [&](HttpResponse response) { outcome = {true, std::move(response)}; });
  while (!outcome.done && client.WaitForCompletions(kWaitMs)) client.Poll();
  return outcome.response;
}

TEST(HttpClientTest, PostsTheFormInOrderWithItsHeadersToItsPath) {
  LoopbackServer server([](const RawRequest&) { return Answer(200, "fine"); });
  const auto client = OpenDesktopHttpClient();
  const HttpResponse response =
      PostAndWait(*client, {
                               .url = server.BaseUrl() + "/game/levelClearing",
                               .form = {{"zeta", "1"}, {"alpha", "two words"}, {"mid", "é&=+"}},
                               .headers = {{"uid", "100001"}, {"v", "1.0.0"}},
                           });
  EXPECT_EQ(response.state, HttpState::Finished);
  EXPECT_EQ(response.status, 200);
  EXPECT_EQ(response.body, "fine");

  const std::vector<RawRequest> requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].path, "/game/levelClearing");
  // The pairs keep the order they were given in, not sorted by name. A space becomes %20 rather
  // than a plus, é is escaped as its two UTF-8 bytes C3 A9, and the literal &, = and + are escaped
  // so that they cannot be read as form syntax.
  EXPECT_EQ(requests[0].body, "zeta=1&alpha=two%20words&mid=%C3%A9%26%3D%2B");
  EXPECT_EQ(requests[0].Header("content-type"), "application/x-www-form-urlencoded");
  EXPECT_EQ(requests[0].Header("uid"), "100001");
  EXPECT_EQ(requests[0].Header("v"), "1.0.0");
}

TEST(HttpClientTest, ACompletionRunsOnlyInsideAPoll) {
  LoopbackServer server([](const RawRequest&) { return Answer(200, "{}"); });
  const auto client = OpenDesktopHttpClient();
  // One URL gets an answer, the other uses a scheme the server does not speak. Both must leave
  // their callback to the poll, so a caller sees the same order however the request ends.
  for (const std::string& url : {server.BaseUrl() + "/game/a", std::string("ftp://127.0.0.1/file")}) {
    bool completed = false;
    client->Send({.url = url}, [&](HttpResponse) { completed = true; });
    EXPECT_FALSE(completed) << url;
    EXPECT_EQ(client->Pending(), 1);
    ASSERT_TRUE(client->WaitForCompletions(kWaitMs));
    // Checked between the wait and the poll: a client that ran callbacks while waiting would pass
    // the other expectations.
    EXPECT_FALSE(completed) << url;
    client->Poll();
    EXPECT_TRUE(completed) << url;
    EXPECT_EQ(client->Pending(), 0);
  }
}

TEST(HttpClientTest, CookiesFromAnAnswerGoWithTheNextRequest) {
  // The responder sends the request's cookie header back as the body, so the body shows what the
  // client sent: nothing at first, then the bare name and value without the Path and HttpOnly
  // attributes.
  LoopbackServer server([](const RawRequest& request) {
    return Answer(200, request.Header("cookie"), "Set-Cookie: session=abc123; Path=/; HttpOnly\r\n");
  });
  const auto client = OpenDesktopHttpClient();
  EXPECT_EQ(PostAndWait(*client, {.url = server.BaseUrl() + "/user/visitorLogin"}).body, "");
  EXPECT_EQ(PostAndWait(*client, {.url = server.BaseUrl() + "/game/startGame"}).body, "session=abc123");
}

TEST(HttpClientTest, EveryBrokenExchangeEndsInItsState) {
  struct Case {
    const char* name;
    testing_http::Responder responder;
    HttpState state;
    // Stays 0 when no status line arrived, as with the silent server; a cut or oversized answer
    // still reports the 200 it began with.
    int status = 0;
  };
  const std::string big(4000, 'x');
  // The cut answer promises 100 bytes and delivers 9 before the connection closes. Of the two long
  // ones, the first states its 4000 bytes in Content-Length, while the second has no length and
  // ends with the connection, so its size shows only as the body arrives.
  const Case cases[] = {
      {"an error page is an answer", [](const RawRequest&) { return Answer(500, "<html>oops</html>"); },
       HttpState::Finished, 500},
      {"a silent server", [](const RawRequest&) { return std::nullopt; }, HttpState::TimedOut},
      {"a cut answer",
       [](const RawRequest&) { return std::string("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n{\"header\""); },
       HttpState::Failed, 200},
      {"a long answer that says so", [&](const RawRequest&) { return Answer(200, big); }, HttpState::TooLarge, 200},
      {"a long answer that does not say so",
       [&](const RawRequest&) { return "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + big; }, HttpState::TooLarge,
       200},
  };
  for (const Case& test : cases) {
    LoopbackServer server(test.responder);
    const auto client = OpenDesktopHttpClient();
    const HttpResponse response =
        PostAndWait(*client, {.url = server.BaseUrl() + "/game/x", .timeoutMs = 300, .maxAnswerBytes = 1000});
    EXPECT_EQ(response.state, test.state) << test.name << ": " << response.error;
    EXPECT_EQ(response.status, test.status) << test.name;
    // Bytes that did arrive are not handed on: the cut answer's 9 must not show up as a body.
    if (test.state != HttpState::Finished) {
      EXPECT_EQ(response.body, "") << test.name;
    }
  }
}

TEST(HttpClientTest, WhatCannotBeSentFailsWithoutReachingAServer) {
  int closedPort = 0;
  {
    // Borrows a port from the system and gives it back when the block ends, which leaves a port
    // number with no listener behind it.
    LoopbackServer gone([](const RawRequest&) { return Answer(200, ""); });
    closedPort = gone.Port();
  }
  LoopbackServer server([](const RawRequest&) { return Answer(200, ""); });
  const auto client = OpenDesktopHttpClient();
  // The last request goes to the live server: its line break would start a second header on the
  // wire, so the empty request list at the end shows it was refused before sending.
  const HttpRequest requests[] = {
      {.url = "http://127.0.0.1:" + std::to_string(closedPort) + "/game/x"},
      {.url = "file:///etc/passwd"},
      {.url = server.BaseUrl() + "/game/x", .headers = {{"uid", "1\r\nX-Evil: yes"}}},
  };
  for (const HttpRequest& request : requests) {
    EXPECT_EQ(PostAndWait(*client, request).state, HttpState::Failed) << request.url;
  }
  EXPECT_TRUE(server.Requests().empty());
}

TEST(HttpClientTest, AnAbortedRequestCompletesAtTheNextPoll) {
  LoopbackServer server([](const RawRequest&) { return std::nullopt; });
  const auto client = OpenDesktopHttpClient();
  std::optional<HttpState> state;
  const int id =
      client->Send({.url = server.BaseUrl() + "/game/x"}, [&](HttpResponse response) { state = response.state; });
  client->Abort(id);
  EXPECT_FALSE(state);
  // No wait is needed first: the abort alone makes the completion ready, but the callback still
  // runs in the poll.
  client->Poll();
  EXPECT_EQ(state, HttpState::Aborted);
}

}  // namespace
}  // namespace platform::http
