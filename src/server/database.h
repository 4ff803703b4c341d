// The server's SQLite database: statements with bound parameters only, and one transaction per request. Faults of
// the file (damaged, full disk) come out as `DatabaseError` with a line that tells the player what to do.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/error.h"

struct sqlite3;
struct sqlite3_stmt;

namespace server {

class DatabaseError : public engine::Error {
 public:
  DatabaseError(const std::string& text, bool diskFull) : engine::Error(text), diskFull(diskFull) {}
  bool DiskFull() const { return diskFull; }

 private:
  bool diskFull;
};

class Database;

/// One prepared statement, borrowed from the database's cache and reset when it goes. Parameters count from 1.
class Statement {
 public:
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement();

  Statement& Bind(int index, std::int64_t value);
  Statement& Bind(int index, std::string_view text);
  /// True while there is a row to read.
  bool Step();
  /// Steps to the end, for statements that return nothing.
  void Run();
  std::int64_t Int(int column) const;
  std::string Text(int column) const;

 private:
  friend class Database;
  Statement(Database& database, sqlite3_stmt* statement) : database(database), statement(statement) {}

  Database& database;
  sqlite3_stmt* statement;
};

class Database {
 public:
  /// Opens the file, creating it owner-only when missing, and checks that it is sound. Changes nothing in it.
  static std::unique_ptr<Database> Open(const std::string& path);
  /// Makes every commit durable. Only for a file known to be this server's: it changes the file's header.
  void Settle();
  ~Database();

  /// Statements without parameters: schema, pragmas, transaction control.
  void Execute(std::string_view sql);
  /// One statement in use per text at a time: the cache hands out the same one.
  Statement Prepare(std::string_view sql);
  const std::string& Path() const { return path; }
  bool InTransaction() const;

  /// Throws the error of the last call, worded for the player.
  [[noreturn]] void Throw(std::string_view doing) const;

 private:
  Database() = default;

  sqlite3* handle = nullptr;
  std::string path;
  std::unordered_map<std::string, sqlite3_stmt*> statements;
};

/// BEGIN IMMEDIATE, so that no other writer interleaves; rolled back when it goes without `Commit`.
class Transaction {
 public:
  explicit Transaction(Database& database);
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction();

  Statement Prepare(std::string_view sql) { return database.Prepare(sql); }
  void Commit();

 private:
  Database& database;
  bool open = true;
};

}  // namespace server
