// The tables of the server's database and their version. A new database gets the current schema; an older one is
// brought up step by step; anything else (newer, or not ours) is refused and left untouched.
#pragma once

#include <string>

#include "server/database.h"

namespace server {

inline constexpr int kSchemaVersion = 2;

/// Throws a `DatabaseError` that says what to do when the file is not one this server can use.
void PrepareSchema(Database& database);

/// The database's own random key for hashing secrets, made with the schema.
std::string Salt(Transaction& transaction);

}  // namespace server
