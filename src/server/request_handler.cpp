/*
 * Carries out requests one at a time, each in a single transaction under the handler's mutex.
 * Handle turns whatever Carry throws into an error envelope. Carry finds the endpoint, proves the
 * account, runs the endpoint and commits. For a logged-in request with an id the answer is stored
 * in that same transaction, so a repeat gets the stored text instead of a second run.
 */
#include "server/request_handler.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/core/wall_clock.h"
#include "server/accounts.h"
#include "server/endpoint.h"
#include "server/refusal.h"
#include "server/stored_answers.h"

namespace server {
namespace {

std::string Envelope(int code, std::string_view message, std::int64_t nowMs, const std::string& body) {
  nlohmann::json header = {{"code", code}, {"msg", message}, {"time", std::to_string(nowMs)}};
  // The body is already JSON: it is spliced in, not parsed again.
  std::string envelope = nlohmann::json{{"header", std::move(header)}}.dump();
  if (!body.empty()) {
    // Drops the closing brace, appends the body and closes again: {"header":{}} with the body [1]
    // becomes {"header":{},"body":[1]}.
    envelope.pop_back();
    envelope += ",\"body\":" + body + "}";
  }
  return envelope;
}

/// The account that the "uid" header names, once the cookie proves it.
std::int64_t Authenticate(Transaction& transaction, const IncomingRequest& request) {
  const std::optional<std::int64_t> uid = engine::TryParseInt64(request.uid);
  // Holds the uid to plain digits, so a sign is refused whatever the parser accepts. All failures
  // share one refusal, which does not tell which check failed.
  const bool digits = !request.uid.empty() && request.uid.find_first_not_of("0123456789") == std::string::npos;
  if (!uid || !digits || !ProvesAccount(transaction, *uid, request.cookie)) {
    Refuse(kNotLoggedIn, "log in again: the session does not prove this account");
  }
  return *uid;
}

}  // namespace

RequestHandler::RequestHandler(std::unique_ptr<Database> database, ServerSettings settings)
    : database(std::move(database)), settings(std::move(settings)) {}

RequestHandler::~RequestHandler() = default;

// Takes no lock: Handle calls it while holding the mutex, and the listener calls it without.
std::string RequestHandler::ErrorEnvelope(int code, const std::string& message) const {
  return Envelope(code, message, engine::wall_clock::NowMs(), {});
}

void RequestHandler::Inspect(const std::function<void(Transaction&)>& read) {
  const std::lock_guard lock(mutex);
  // Never committed, so anything `read` might write is dropped.
  Transaction transaction(*database);
  read(transaction);
}

OutgoingAnswer RequestHandler::Handle(const IncomingRequest& request) {
  const std::lock_guard lock(mutex);
  // Refusal is itself a std::exception, so the general catch must stay last or it would swallow
  // the refusal's code.
  try {
    return Carry(request);
  } catch (const Refusal& refusal) {
    return {.status = refusal.Code(), .body = ErrorEnvelope(refusal.Code(), refusal.what())};
  } catch (const DatabaseError& error) {
    engine::LogWarning(fmt::format("{} failed: {}", request.path, error.what()));
    const int code = error.DiskFull() ? kDiskFull : kServerFault;
    return {.status = code, .body = ErrorEnvelope(code, error.what())};
  } catch (const std::exception& error) {
    // A fault of the server's own code: nothing was committed, and the log holds no field of the request.
    engine::ReportError(fmt::format("{} failed: {}", request.path, error.what()));
    return {.status = kServerFault, .body = ErrorEnvelope(kServerFault, "the server failed; nothing was changed")};
  }
}

OutgoingAnswer RequestHandler::Carry(const IncomingRequest& request) {
  const Endpoint* endpoint = FindEndpoint(request.path);
  if (!endpoint) Refuse(kUnknownEndpoint, "there is no endpoint {}", request.path);
  const Form form(request.form);
  // Answers are stored per account, so an endpoint without a login has nothing to store them
  // under.
  const bool replayable = endpoint->needsLogin && !request.requestId.empty();
  if (replayable && !WellFormedRequestId(request.requestId)) Refuse(kBadInput, "the request id is malformed");

  Transaction transaction(*database);
  // The clock is read once, so the endpoint, the envelope and the stored answer share one time.
  Call call{.form = form, .transaction = transaction, .settings = settings, .nowMs = engine::wall_clock::NowMs()};
  if (endpoint->needsLogin) call.uid = Authenticate(transaction, request);
  if (replayable) {
    // Looked up only after the account is proven. The stored text is the whole envelope, old time
    // included, and nothing needs a commit.
    if (std::optional<std::string> stored = StoredAnswer(transaction, call.uid, request.requestId, request.path)) {
      return {.body = std::move(*stored)};
    }
  }
  // If this throws, the commit below is never reached and the endpoint's changes are rolled back.
  const std::string body = endpoint->handler(call);
  OutgoingAnswer answer{.body = Envelope(settings.successCode, "ok", call.nowMs, body), .cookie = call.cookie};
  // The login's answer holds a fresh cookie: it is never kept.
  if (replayable) StoreAnswer(transaction, call.uid, request.requestId, request.path, answer.body, call.nowMs);
  // Changes and stored answer become permanent together; with two commits, a stop in between could
  // let a repeat charge twice.
  transaction.Commit();
  return answer;
}

}  // namespace server
