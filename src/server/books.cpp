/*
 * Reads accounts back through the caller's transaction, either condensing one into a wallet or
 * checking each one found against its books. Both paths get the account from LoadAccount and issue
 * no writes of their own, so the caller decides how the transaction ends.
 */
#include "server/books.h"

#include <fmt/core.h>

#include <algorithm>

#include "server/account_state.h"
#include "server/ledger.h"

namespace server {
namespace {

void AuditAccount(Transaction& transaction, std::int64_t uid, const AccountState& state,
                  std::vector<std::string>& faults) {
  for (const Currency currency : kBookedCurrencies) {
    const std::int64_t booked = BookedTotal(transaction, uid, currency);
    const int held = HeldIn(state, currency);
    if (booked != held)
      faults.push_back(fmt::format("account {}: {} {} held, {} booked", uid, held, NameOf(currency), booked));
    // Separate from the sum check: -5 held with -5 booked gives only this line, while -5 held with
    // 0 booked gives both.
    if (held < 0) faults.push_back(fmt::format("account {}: {} below zero", uid, NameOf(currency)));
  }
  if (state.exp < 0) faults.push_back(fmt::format("account {}: experience below zero", uid));
  for (const Backpack& entry : state.backpack) {
    if (entry.amount < 0) faults.push_back(fmt::format("account {}: item {} below zero", uid, entry.id));
  }
}

}  // namespace

std::optional<HeldWallet> WalletOf(Transaction& transaction, std::int64_t uid) {
  const std::optional<AccountState> state = LoadAccount(transaction, uid);
  if (!state) return std::nullopt;
  HeldWallet held{.coins = state->gold, .gems = state->diamond, .energy = state->energy};
  for (const Backpack& entry : state->backpack) {
    if (entry.type != kBackpackHero && entry.type != kBackpackEquipment) continue;
    // A missing itemId leaves its place empty, as in "7::3".
    held.items.push_back(fmt::format("{}:{}:{}", entry.id, entry.itemId.value_or(""), entry.lv));
  }
  // The order is that of the text, so "10:" comes before "9:".
  std::ranges::sort(held.items);
  return held;
}

std::vector<std::string> AuditBooks(Transaction& transaction) {
  std::vector<std::int64_t> accounts;
  {
    // The uids are gathered first, so this statement is reset before the accounts are loaded.
    Statement rows = transaction.Prepare("SELECT uid FROM account_state ORDER BY uid");
    while (rows.Step()) accounts.push_back(rows.Int(0));
  }
  std::vector<std::string> faults;
  for (const std::int64_t uid : accounts) {
    if (const std::optional<AccountState> state = LoadAccount(transaction, uid)) {
      AuditAccount(transaction, uid, *state, faults);
    }
  }
  return faults;
}

}  // namespace server
