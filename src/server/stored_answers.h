// The answers kept for a repeated "request-id": a retry after a lost answer gets the first answer again and changes
// nothing, so that nothing is bought or claimed twice.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "server/database.h"

namespace server {

/// Whether a request id is one the client makes: 1 to 64 letters, digits, "-" or "_".
bool WellFormedRequestId(std::string_view requestId);
/// The answer stored for this account's request id. The same id for another path is refused.
std::optional<std::string> StoredAnswer(Transaction& transaction, std::int64_t uid, std::string_view requestId,
                                        std::string_view path);
/// Keeps a successful answer, and forgets those old enough that no retry can still come.
void StoreAnswer(Transaction& transaction, std::int64_t uid, std::string_view requestId, std::string_view path,
                 std::string_view answer, std::int64_t nowMs);

}  // namespace server
