// The answer of the visitor login, which the client keeps for the whole run and edits in place.
#pragma once

#include <optional>

#include "engine/core/fields.h"
#include "net/records/answer_data.h"
#include "net/records/login_game_data.h"
#include "net/records/user.h"
#include "net/records/wallet.h"

namespace game::account {

struct LoginBody {
  std::optional<Wallet> wallet;
  std::optional<LoginGameData> gameData;
  std::optional<User> user;
  FIELDS(wallet, gameData, user)
};

using LoginData = AnswerData<LoginBody>;

}  // namespace game::account
