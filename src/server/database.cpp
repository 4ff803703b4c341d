/*
 * Wraps one SQLite connection, its cache of prepared statements and the transactions run on it.
 * Statements are compiled once per text, lent out as Statement objects and finalized only with the
 * database, so a Statement must not outlive it. Failed SQLite calls go through Throw, which reads
 * the connection's last error and turns it into a DatabaseError. Open comes first, then Settle,
 * and a Transaction brackets the work with BEGIN and COMMIT or ROLLBACK.
 */
#include "server/database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include "engine/core/log.h"

namespace server {
namespace {

// Long enough to ride out a checkpoint, short enough that a stuck request is told.
constexpr int kBusyMs = 2000;

bool IsDamage(int code) { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB; }

// SQLite would create the file with the process's umask; the account data is the player's alone.
void CreateOwnerOnly(const std::string& path) {
  // Without O_TRUNC or O_EXCL an existing file keeps its content and its mode. A failure is passed
  // over here, as the open that follows does not create the file and so reports it.
  const int file = ::open(path.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
  if (file >= 0) ::close(file);
}

}  // namespace

// The statement itself stays in the cache. The reset ends its read, and clearing the bindings
// keeps old values out of the next use.
Statement::~Statement() {
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
}

Statement& Statement::Bind(int index, std::int64_t value) {
  if (sqlite3_bind_int64(statement, index, value) != SQLITE_OK) database.Throw("binding a parameter");
  return *this;
}

Statement& Statement::Bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the text, so the view need not live until Step.
  if (sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) != SQLITE_OK) {
    database.Throw("binding a parameter");
  }
  return *this;
}

bool Statement::Step() {
  const int result = sqlite3_step(statement);
  if (result == SQLITE_ROW) return true;
  if (result == SQLITE_DONE) return false;
  database.Throw("running a statement");
}

void Statement::Run() {
  while (Step()) {
  }
}

std::int64_t Statement::Int(int column) const { return sqlite3_column_int64(statement, column); }

std::string Statement::Text(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  // A NULL column reads as an empty string. The byte count is asked for after the text, so that it
  // measures the UTF-8 form and keeps embedded zero bytes.
  return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

std::unique_ptr<Database> Database::Open(const std::string& path) {
  std::unique_ptr<Database> database(new Database);
  database->path = path;
  CreateOwnerOnly(path);
  // NOMUTEX turns off the connection's own locking, so two threads must not use one Database at
  // the same time.
  if (sqlite3_open_v2(path.c_str(), &database->handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
      SQLITE_OK) {
    database->Throw("opening it");
  }
  // With extended codes off, sqlite3_errcode gives the primary codes that Throw and IsDamage
  // compare with.
  sqlite3_extended_result_codes(database->handle, 0);
  sqlite3_busy_timeout(database->handle, kBusyMs);
  // The check reads every page, so a damaged file is told now and not halfway through a purchase.
  {
    Statement check = database->Prepare("PRAGMA quick_check");
    if (!check.Step() || check.Text(0) != "ok") {
      throw DatabaseError(fmt::format("the server's database {} is damaged; it is left as it is: move it aside to "
                                      "start a new account",
                                      path),
                          false);
    }
  }
  // SQLite keeps this setting per connection and not in the file, so it is set at each open.
  database->Execute("PRAGMA foreign_keys=ON");
  return database;
}

Database::~Database() {
  // The statements go first, because sqlite3_close refuses to close a connection that still has
  // any.
  for (auto& [sql, statement] : statements) sqlite3_finalize(statement);
  sqlite3_close(handle);
}

void Database::Execute(std::string_view sql) {
  Statement statement = Prepare(sql);
  statement.Run();
}

Statement Database::Prepare(std::string_view sql) {
  auto found = statements.find(std::string(sql));
  if (found == statements.end()) {
    sqlite3_stmt* statement = nullptr;
    // The null tail pointer drops whatever follows the first statement in the text, so pass one
    // statement per call.
    if (sqlite3_prepare_v3(handle, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &statement,
                           nullptr) != SQLITE_OK) {
      Throw("preparing a statement");
    }
    found = statements.emplace(std::string(sql), statement).first;
  }
  return Statement(*this, found->second);
}

void Database::Settle() {
  // A killed server keeps every answered request: the write-ahead log is synced at each commit.
  Execute("PRAGMA journal_mode=WAL");
  Execute("PRAGMA synchronous=FULL");
}

bool Database::InTransaction() const { return sqlite3_get_autocommit(handle) == 0; }

void Database::Throw(std::string_view doing) const {
  // The handle is null when SQLite could not even allocate the connection, and then there is no
  // error to ask it for.
  const int code = handle ? sqlite3_errcode(handle) : SQLITE_CANTOPEN;
  const std::string detail = handle ? sqlite3_errmsg(handle) : "no memory";
  if (code == SQLITE_FULL) {
    throw DatabaseError(fmt::format("the disk that holds {} is full: free some space", path), true);
  }
  if (IsDamage(code)) {
    throw DatabaseError(fmt::format("the server's database {} is damaged ({}); it is left as it is: move it aside "
                                    "to start a new account",
                                    path, detail),
                        false);
  }
  throw DatabaseError(fmt::format("the server's database {} failed while {}: {}", path, doing, detail), false);
}

// Takes the write lock at once, waiting up to kBusyMs for another writer, rather than failing at a
// later write.
Transaction::Transaction(Database& database) : database(database) { database.Execute("BEGIN IMMEDIATE"); }

Transaction::~Transaction() {
  // A failed commit may already have ended the transaction.
  if (!open || !database.InTransaction()) return;
  // A throw that left this destructor would end the process, hence the guard.
  engine::Guard([&] { database.Execute("ROLLBACK"); });
}

void Transaction::Commit() {
  database.Execute("COMMIT");
  // Reached only when COMMIT succeeded. If it throws, open stays true and the destructor rolls
  // back whatever is still pending.
  open = false;
}

}  // namespace server
