/*
 * Keeps successful answers by account and request id, so that a repeated request can be answered
 * without being carried out again. StoredAnswer is to be asked before the work and StoreAnswer
 * called after it, in the same transaction as the changes.
 */
#include "server/stored_answers.h"

#include <algorithm>

#include "engine/core/wall_clock.h"
#include "server/answer_codes.h"
#include "server/refusal.h"

namespace server {
namespace {

constexpr std::size_t kMaxRequestId = 64;
// A retry comes while the failure notice is open: a day covers it with room to spare.
constexpr std::int64_t kKeptMs = engine::wall_clock::kDayMs;

}  // namespace

bool WellFormedRequestId(std::string_view requestId) {
  return !requestId.empty() && requestId.size() <= kMaxRequestId && std::ranges::all_of(requestId, [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_';
  });
}

std::optional<std::string> StoredAnswer(Transaction& transaction, std::int64_t uid, std::string_view requestId,
                                        std::string_view path) {
  Statement stored = transaction.Prepare("SELECT path, answer FROM answers WHERE uid = ? AND request_id = ?");
  if (!stored.Bind(1, uid).Bind(2, requestId).Step()) return std::nullopt;
  // An answer of another path would have the wrong shape for this caller, so it is refused and not
  // replayed.
  if (stored.Text(0) != path) Refuse(kBadInput, "the request id was already used for another operation");
  return stored.Text(1);
}

void StoreAnswer(Transaction& transaction, std::int64_t uid, std::string_view requestId, std::string_view path,
                 std::string_view answer, std::int64_t nowMs) {
  // An answer exactly one day old is still kept; only older ones go, whichever account they belong
  // to.
  transaction.Prepare("DELETE FROM answers WHERE created_ms < ?").Bind(1, nowMs - kKeptMs).Run();
  // Account and request id form the primary key, so storing a second answer under the same id
  // fails instead of replacing the first.
  transaction.Prepare("INSERT INTO answers (uid, request_id, path, answer, created_ms) VALUES (?, ?, ?, ?, ?)")
      .Bind(1, uid)
      .Bind(2, requestId)
      .Bind(3, path)
      .Bind(4, answer)
      .Bind(5, nowMs)
      .Run();
}

}  // namespace server
