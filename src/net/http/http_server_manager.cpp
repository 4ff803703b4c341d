/*
 * Sends queued requests one at a time and reports how each ended. Enqueue adds to the queue and
 * SendFront passes its front to the client, where it stays queued until Finish removes it. Poll
 * drives the client, whose completion calls Finish; that runs the request's action and sends the
 * next one. Busy and Idle mark the queue filling from empty and running dry.
 */
#include "net/http/http_server_manager.h"

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/loop.h"
#include "foundation/logging/game_debug.h"
#include "net/http/answer_envelope.h"

namespace net::http {
namespace {

using platform::http::HttpResponse;
using platform::http::HttpState;

constexpr int kRequestIdBytes = 16;

// Meant for states other than Finished; those without a case of their own count as Unreachable.
RequestFailure FailureOf(const HttpResponse& response) {
  switch (response.state) {
    case HttpState::TimedOut: return {.kind = FailureKind::TimedOut, .detail = response.error};
    case HttpState::TooLarge: return {.kind = FailureKind::TooLarge, .detail = response.error};
    case HttpState::Aborted: return {.kind = FailureKind::Aborted, .detail = response.error};
    default: return {.kind = FailureKind::Unreachable, .detail = response.error};
  }
}

}  // namespace

HttpServerManager& HttpServerManager::Instance() {
  static HttpServerManager instance;
  return instance;
}

std::string NewRequestId() { return engine::rng::SecureHex(kRequestIdBytes); }

void HttpServerManager::Open(HttpSettings given, std::unique_ptr<platform::http::HttpClient> givenClient) {
  // Opening again first drops the old client, its queue and its frame step, so two steps never
  // poll at once.
  Close();
  settings = std::move(given);
  client = std::move(givenClient);
  step = engine::loop::AddStep(engine::loop::Phase::Requests, "request completions", [this] { Poll(); });
}

void HttpServerManager::Close() {
  // A step of -1 means that nothing is hooked, which makes a repeated Close harmless.
  if (step >= 0) engine::loop::RemoveStep(step);
  step = -1;
  queue.clear();
  inFlight = false;
  // The client's own completions point into this object, so it goes before anything else changes.
  client.reset();
}

void HttpServerManager::RequestData(std::string_view path, Fields fields, AnswerAction onResponseData,
                                    FailureAction onTimeOut, std::string requestId) {
  if (!client) engine::Fail("a request to {} before the server connection is open", path);
  Enqueue({.path = std::string(path),
           .fields = std::move(fields),
           .onResponseData = std::move(onResponseData),
           .onTimeOut = std::move(onTimeOut),
           .requestId = std::move(requestId)});
}

void HttpServerManager::RequestData(std::string url, AnswerAction onResponseData, FailureAction onTimeOut) {
  if (!client) engine::Fail("a request before the server connection is open");
  Enqueue({.path = std::move(url),
           .method = platform::http::HttpMethod::Get,
           .onResponseData = std::move(onResponseData),
           .onTimeOut = std::move(onTimeOut)});
}

void HttpServerManager::Enqueue(Queued request) {
  // Read before the push, so Busy is raised only for the first of a run of requests.
  const bool wasIdle = queue.empty();
  queue.push_back(std::move(request));
  if (wasIdle) Busy();
  // Tested after Busy because a handler that queues a request has already sent the front by then.
  if (!inFlight) SendFront();
}

void HttpServerManager::SendFront() {
  if (queue.empty()) return;
  const Queued& front = queue.front();
  // Set before the send, so a request queued from now on waits instead of sending the front twice.
  inFlight = true;
  if (front.method == platform::http::HttpMethod::Get) {
    client->Send({.url = front.path,
                  .method = front.method,
                  .connectTimeoutMs = settings.getConnectTimeoutMs,
                  .timeoutMs = settings.timeoutMs,
                  .maxAnswerBytes = settings.maxAnswerBytes},
                 [this](HttpResponse response) { Finish(std::move(response)); });
    return;
  }
  platform::http::HttpRequest request{
      .url = settings.baseUrl + front.path,
      .form = front.fields,
      .connectTimeoutMs = settings.connectTimeoutMs,
      .timeoutMs = settings.timeoutMs,
      .maxAnswerBytes = settings.maxAnswerBytes,
  };
  game::GameDebug::LogShowy("请求BASEURL----   " + request.url, game::LogKind::Network);
  // Left out until a user id is known, as in the visitor login itself.
  if (!Uid.empty()) request.headers.emplace_back("uid", Uid);
  request.headers.emplace_back("v", settings.version);
  if (!front.requestId.empty()) request.headers.emplace_back("request-id", front.requestId);
  client->Send(std::move(request), [this](HttpResponse response) { Finish(std::move(response)); });
}

void HttpServerManager::Finish(HttpResponse response) {
  // The request leaves the queue before its action runs, so the action may queue another. It is
  // moved into a local because the actions must outlive the queue entry.
  Queued done = std::move(queue.front());
  queue.pop_front();
  inFlight = false;

  std::optional<RequestFailure> failure;
  if (response.state != HttpState::Finished) {
    failure = FailureOf(response);
  } else if (done.method == platform::http::HttpMethod::Post) {
    // Only posts are held to the envelope; a GET succeeds once the transfer has finished.
    failure = CheckEnvelope(response.body, settings.successCode, settings.maxNesting);
  }
  if (failure) {
    engine::LogWarning(fmt::format("{} failed: {}", done.path, failure->detail));
    // The guard keeps an exception in the action from skipping the next send and Idle below.
    if (done.onTimeOut) engine::Guard([&] { done.onTimeOut(*failure); });
  } else {
    if (done.onResponseData) engine::Guard([&] { done.onResponseData(response.body); });
  }
  // An action may have queued a request of its own; it waits behind those that were already waiting.
  if (!inFlight) SendFront();
  // A retry queued by the action keeps the queue filled, so Idle waits until that one has ended
  // too.
  if (queue.empty()) Idle();
}

// Without a client there is nothing to wait for, so the answer is true at once.
bool HttpServerManager::WaitForCompletions(int timeoutMs) { return !client || client->WaitForCompletions(timeoutMs); }

void HttpServerManager::Poll() {
  if (client) client->Poll();
}

}  // namespace net::http
