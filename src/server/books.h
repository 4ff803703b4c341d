// The server's own look at its books, for the test driver and the tests: what an account holds, and whether every
// account's books still sum to what it holds with nothing below zero.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/database.h"

namespace server {

/// The currencies the top bar shows, as the server holds them.
struct HeldWallet {
  int coins = 0;
  int gems = 0;
  int energy = 0;
  /// Each owned hero and equipment piece as "id:itemId:level", in id order.
  std::vector<std::string> items;
};

/// Nothing for an account without a state.
std::optional<HeldWallet> WalletOf(Transaction& transaction, std::int64_t uid);
/// One line per fault: a currency whose books do not sum to the amount held, or anything held below zero. Empty
/// for sound books.
std::vector<std::string> AuditBooks(Transaction& transaction);

}  // namespace server
