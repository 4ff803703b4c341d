// How an endpoint works on the caller's account: the state is loaded, brought up to the present (resets of the
// day, the week and the month; energy recovered), handed to the handler with the ledger, and written back in the
// request's transaction. A refusal anywhere leaves it as it was.
#pragma once

#include <functional>
#include <string>

#include "server/endpoint.h"
#include "server/ledger.h"

namespace server {

using AccountBody = std::function<std::string(Ledger&)>;

std::string OnAccount(Call& call, const AccountBody& body);

/// An endpoint handler that runs `body` on the caller's account.
inline std::function<std::string(Call&)> OnAccount(AccountBody body) {
  return [body = std::move(body)](Call& call) { return OnAccount(call, body); };
}

}  // namespace server
