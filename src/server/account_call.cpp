/*
 * Runs load, resets, energy recovery, body and save in that order on one local state, which the
 * ledger works on; a body that throws skips the save.
 */
#include "server/account_call.h"

#include "server/account_rules.h"
#include "server/answer_codes.h"
#include "server/refusal.h"

namespace server {

std::string OnAccount(Call& call, const AccountBody& body) {
  std::optional<AccountState> state = LoadAccount(call.transaction, call.uid);
  if (!state) Refuse(kNotLoggedIn, "the account has no state: log in again");
  Ledger ledger(call, *state);
  ApplyResets(ledger);
  RecoverEnergy(ledger);
  std::string answer = body(ledger);
  SaveAccount(call.transaction, call.uid, *state);
  return answer;
}

}  // namespace server
