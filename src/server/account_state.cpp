/*
 * Stores each account's state as one JSON text and finds named counts by a linear search. Saving
 * writes the whole state, not the changed members, so load and save belong in one transaction: a
 * change made in between would be overwritten.
 */
#include "server/account_state.h"

#include <algorithm>

#include "platform/json/json_reader.h"
#include "platform/json/json_writer.h"

namespace server {

int Counts::Get(std::string_view key) const {
  // An entry without a key never matches, since an empty optional differs from every text, even
  // "".
  const auto found = std::ranges::find_if(entries, [&](const Count& entry) { return entry.key == key; });
  return found == entries.end() ? 0 : found->value;
}

void Counts::Set(std::string_view key, int value) {
  const auto found = std::ranges::find_if(entries, [&](const Count& entry) { return entry.key == key; });
  if (found != entries.end()) {
    found->value = value;
  } else {
    entries.push_back({std::string(key), value});
  }
}

// Returns the new total; a name not seen before starts from 0 and gets its entry here.
int Counts::Add(std::string_view key, int amount) {
  const int value = Get(key) + amount;
  Set(key, value);
  return value;
}

std::optional<AccountState> LoadAccount(Transaction& transaction, std::int64_t uid) {
  Statement row = transaction.Prepare("SELECT state FROM account_state WHERE uid = ?");
  if (!row.Bind(1, uid).Step()) return std::nullopt;
  std::string fault;
  // The state is the server's own writing: one it cannot read is damage, never a reason to start afresh.
  std::optional<AccountState> state =
      platform::json::ReadJson<AccountState>(row.Text(0), &fault, {.maxBytes = 64 << 20, .maxDepth = 16});
  if (!state) throw DatabaseError(fmt::format("the account {} is damaged: {}", uid, fault), false);
  return state;
}

void SaveAccount(Transaction& transaction, std::int64_t uid, const AccountState& state) {
  transaction.Prepare("INSERT OR REPLACE INTO account_state (uid, state) VALUES (?, ?)")
      .Bind(1, uid)
      .Bind(2, platform::json::WriteJson(state))
      .Run();
}

}  // namespace server
