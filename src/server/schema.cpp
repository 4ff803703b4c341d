/*
 * Brings a database to the current schema by comparing SQLite's user_version with kSchemaVersion
 * and running just the creation steps the file lacks. The steps, the salt and the new version
 * number share one transaction and are committed together. Files with a higher version, or with
 * objects but no version, are turned away before anything is created in them.
 */
#include "server/schema.h"

#include "engine/core/random.h"

namespace server {
namespace {

constexpr int kSaltBytes = 32;
// Player ids of six digits and more read as ids, not as counters.
constexpr int kFirstAccountId = 100001;

void CreateVersion1(Transaction& transaction) {
  transaction.Prepare("CREATE TABLE meta (key TEXT PRIMARY KEY, value TEXT NOT NULL)").Run();
  transaction
      .Prepare(
          "CREATE TABLE accounts (id INTEGER PRIMARY KEY AUTOINCREMENT, open_id_hash TEXT NOT NULL UNIQUE, "
          "cookie_hash TEXT NOT NULL DEFAULT '', created_ms INTEGER NOT NULL)")
      .Run();
  // The answers kept for a repeated request id, per account.
  transaction
      .Prepare(
          "CREATE TABLE answers (uid INTEGER NOT NULL REFERENCES accounts(id), request_id TEXT NOT NULL, "
          "path TEXT NOT NULL, answer TEXT NOT NULL, created_ms INTEGER NOT NULL, PRIMARY KEY (uid, request_id))")
      .Run();
  // StoreAnswer deletes by created_ms alone. The primary key begins with uid and cannot serve that
  // search, so age has its own index.
  transaction.Prepare("CREATE INDEX answers_by_age ON answers (created_ms)").Run();
  transaction.Prepare("INSERT INTO meta (key, value) VALUES ('salt', ?)")
      .Bind(1, engine::rng::SecureHex(kSaltBytes))
      .Run();
  // AUTOINCREMENT hands out one more than the stored seq, so 100000 here makes the first account
  // 100001. SQLite creates sqlite_sequence along with the first AUTOINCREMENT table, so this must
  // follow the creation of accounts.
  transaction.Prepare("INSERT INTO sqlite_sequence (name, seq) VALUES ('accounts', ?)")
      .Bind(1, kFirstAccountId - 1)
      .Run();
}

// Each account's whole state as one record, and its books: one line for every change of a currency.
void CreateVersion2(Transaction& transaction) {
  transaction
      .Prepare("CREATE TABLE account_state (uid INTEGER PRIMARY KEY REFERENCES accounts(id), state TEXT NOT NULL)")
      .Run();
  transaction
      .Prepare(
          "CREATE TABLE ledger (uid INTEGER NOT NULL REFERENCES accounts(id), currency TEXT NOT NULL, "
          "delta INTEGER NOT NULL, reason TEXT NOT NULL, at_ms INTEGER NOT NULL)")
      .Run();
  transaction.Prepare("CREATE INDEX ledger_by_account ON ledger (uid, currency)").Run();
}

// SQLite reports 0 for a file whose user_version was never set, so 0 can mean a new file or a
// foreign one; PrepareSchema tells them apart.
int UserVersion(Database& database) {
  Statement statement = database.Prepare("PRAGMA user_version");
  return statement.Step() ? static_cast<int>(statement.Int(0)) : 0;
}

}  // namespace

void PrepareSchema(Database& database) {
  const int version = UserVersion(database);
  if (version == kSchemaVersion) return database.Settle();
  if (version > kSchemaVersion) {
    throw DatabaseError(fmt::format("the server's database {} was written by a newer game (schema {}); it is left as "
                                    "it is: update the game",
                                    database.Path(), version),
                        false);
  }
  Transaction transaction(database);
  if (version == 0) {
    // sqlite_master lists every table and index, so a count of 0 proves that a file without a
    // version is really empty.
    Statement tables = transaction.Prepare("SELECT count(*) FROM sqlite_master");
    if (tables.Step() && tables.Int(0) != 0) {
      throw DatabaseError(fmt::format("{} is not a database of this game's server; it is left as it is: move it "
                                      "aside",
                                      database.Path()),
                          false);
    }
    CreateVersion1(transaction);
  }
  // A new file (0) runs both steps, a file at version 1 just this one.
  if (version < 2) CreateVersion2(transaction);
  // Later versions add their steps here, each from the one before.
  transaction.Prepare(fmt::format("PRAGMA user_version = {}", kSchemaVersion)).Run();
  // SQLite writes user_version as part of the transaction, so the number never runs ahead of the
  // tables it describes.
  transaction.Commit();
  database.Settle();
}

// The salt is written once, by CreateVersion1. Hashes made with it match only while it stays the
// same, so a missing row is a failure and not a reason to make a new one.
std::string Salt(Transaction& transaction) {
  Statement statement = transaction.Prepare("SELECT value FROM meta WHERE key = 'salt'");
  if (!statement.Step()) engine::Fail("the server's database has no salt");
  return statement.Text(0);
}

}  // namespace server
