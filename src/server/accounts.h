// The accounts' identities: an open id (stored only as its hash) and the session cookie that proves a "uid".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "server/database.h"

namespace server {

/// The account of this open id, made when there is none yet.
std::int64_t FindOrCreateAccount(Transaction& transaction, std::string_view openId, std::int64_t nowMs);
/// A new random session cookie for the account; the one before stops working.
std::string NewSessionCookie(Transaction& transaction, std::int64_t uid);
/// Whether `cookie` is the account's current session cookie.
bool ProvesAccount(Transaction& transaction, std::int64_t uid, std::string_view cookie);

}  // namespace server
