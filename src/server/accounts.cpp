/*
 * Ties open ids and session cookies to account ids through keyed hashes. Every hash uses the salt
 * read through the caller's transaction, so stored ones match only as long as that salt stays the
 * same.
 */
#include "server/accounts.h"

#include "engine/core/random.h"
#include "server/schema.h"
#include "server/secrets.h"

namespace server {
namespace {

constexpr int kCookieBytes = 32;

}  // namespace

std::int64_t FindOrCreateAccount(Transaction& transaction, std::string_view openId, std::int64_t nowMs) {
  const std::string hash = KeyedHash(Salt(transaction), openId);
  {
    // The inner block ends this statement before the insert is prepared.
    Statement found = transaction.Prepare("SELECT id FROM accounts WHERE open_id_hash = ?");
    if (found.Bind(1, hash).Step()) return found.Int(0);
  }
  transaction.Prepare("INSERT INTO accounts (open_id_hash, created_ms) VALUES (?, ?)")
      .Bind(1, hash)
      .Bind(2, nowMs)
      .Run();
  // SQLite keeps this id per connection, so no other insert may come between.
  Statement created = transaction.Prepare("SELECT last_insert_rowid()");
  created.Step();
  return created.Int(0);
}

std::string NewSessionCookie(Transaction& transaction, std::int64_t uid) {
  std::string cookie = engine::rng::SecureHex(kCookieBytes);
  transaction.Prepare("UPDATE accounts SET cookie_hash = ? WHERE id = ?")
      .Bind(1, KeyedHash(Salt(transaction), cookie))
      .Bind(2, uid)
      .Run();
  return cookie;
}

bool ProvesAccount(Transaction& transaction, std::int64_t uid, std::string_view cookie) {
  if (cookie.empty()) return false;
  const std::string hash = KeyedHash(Salt(transaction), cookie);
  Statement stored = transaction.Prepare("SELECT cookie_hash FROM accounts WHERE id = ?");
  // An unknown uid yields no row and therefore false, just like a wrong cookie.
  return stored.Bind(1, uid).Step() && SameSecret(stored.Text(0), hash);
}

}  // namespace server
