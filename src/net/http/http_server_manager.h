// The one road to the game server: posts a request's form, sends its headers, and runs its own answer or failure
// action on the main thread in the frame's request phase. Requests go out in order, one at a time, and their
// actions run even after the scene that sent them has gone, so that the account stays right.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "net/http/request_failure.h"
#include "platform/http/http_client.h"

namespace net::http {

/// Form fields in the order the operation added them.
using Fields = platform::http::Pairs;
/// Takes the whole answer text, envelope included.
using AnswerAction = std::function<void(const std::string& answer)>;
using FailureAction = std::function<void(const RequestFailure& failure)>;

struct HttpSettings {
  /// Scheme, host and port, with no path: "http://127.0.0.1:8891".
  std::string baseUrl;
  /// The application's version, sent as "v".
  std::string version;
  /// The header code of a successful answer; the server has the same setting.
  int successCode = 0;
  int connectTimeoutMs = 2000;
  /// For a GET to a complete address.
  int getConnectTimeoutMs = 3000;
  int timeoutMs = 15000;
  std::size_t maxAnswerBytes = std::size_t{1} << 20;
  int maxNesting = 32;
  /// The page an update notice's button opens.
  std::string storePage = "https://hordefall.game/store";
};

class HttpServerManager {
 public:
  static HttpServerManager& Instance();

  /// The account's user id as decimal text, sent as "uid"; empty until the visitor login has answered.
  static inline std::string Uid;

  /// Starts serving with this client and hooks the frame's request phase.
  void Open(HttpSettings settings, std::unique_ptr<platform::http::HttpClient> client);
  /// Drops every request without running its actions, and unhooks the frame. For the end of the process and tests;
  /// never from inside an action.
  void Close();
  bool IsOpen() const { return client != nullptr; }
  const HttpSettings& Settings() const { return settings; }

  /// Posts `fields` to the base address plus `path`. The "request-id" lets the server see a retry of the same call.
  /// An action never runs inside this call; `onTimeOut` runs for every kind of failure.
  void RequestData(std::string_view path, Fields fields, AnswerAction onResponseData, FailureAction onTimeOut,
                   std::string requestId);
  /// Fetches a complete address with a GET: no fields, no headers, no log line; the answer is passed on as it came,
  /// envelope or not. It waits its turn like a post. Nothing asks for one yet.
  void RequestData(std::string url, AnswerAction onResponseData, FailureAction onTimeOut);

  /// Requests sent or waiting whose action has not run.
  int Pending() const { return static_cast<int>(queue.size()); }
  /// Blocks until the request in flight has ended; its action runs in the next request phase. False after
  /// `timeoutMs`. Only the test driver waits, between frames, so that a run repeats exactly.
  bool WaitForCompletions(int timeoutMs);
  /// Runs the actions of the requests that have ended and sends the next. The frame's request phase calls it.
  void Poll();

  /// A request was sent with none pending before it: the lobby shows its busy overlay. A retry raises it too.
  engine::Signal<> Busy;
  /// After a request's action (or its failure's, which opens the notice), when none is left: the lobby hides its
  /// busy overlay.
  engine::Signal<> Idle;

 private:
  struct Queued {
    /// A path below the base address, or for a GET the complete address.
    std::string path;
    platform::http::HttpMethod method = platform::http::HttpMethod::Post;
    Fields fields;
    AnswerAction onResponseData;
    FailureAction onTimeOut;
    std::string requestId;
  };

  void Enqueue(Queued request);
  void SendFront();
  void Finish(platform::http::HttpResponse response);

  HttpSettings settings;
  std::unique_ptr<platform::http::HttpClient> client;
  int step = -1;
  // The front one is in flight once `inFlight`; the rest wait their turn.
  std::deque<Queued> queue;
  bool inFlight = false;
};

/// A fresh random request id; a retry sends the id of the call it repeats.
std::string NewRequestId();

}  // namespace net::http
