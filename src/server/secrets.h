// What the server must never keep in the clear: open ids, which are a whole login, and session cookies.
#pragma once

#include <string>
#include <string_view>

namespace server {

/// HMAC-SHA-256 of `text` keyed with the database's own salt, as hexadecimal text. The same text always gives the
/// same hash, so an open id can still be looked up.
std::string KeyedHash(std::string_view salt, std::string_view text);

/// Compares in time that does not depend on where the texts differ.
bool SameSecret(std::string_view a, std::string_view b);

}  // namespace server
