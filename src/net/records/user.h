// The account part of the login answer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/fields.h"

namespace game::account {

struct User {
  /// Sent back, as decimal text, in the "uid" header of every later request.
  std::int64_t id = 0;
  std::optional<std::string> nickName;
  std::optional<std::string> openId;
  std::optional<std::string> account;
  /// The names of the finished tutorial guides, such as "guide_control".
  std::optional<std::vector<std::string>> noviceGuide;
  /// 1 once the novice sign-in event is open.
  int noviceSignIn = 0;
  /// 1 once the seven-day novice tasks are open.
  int novice7Task = 0;
  /// The first-purchase gift: 0 not earned, 1 earned and waiting, 2 claimed.
  int firstRecharge = 0;
  FIELDS(id, nickName, openId, account, noviceGuide, noviceSignIn, novice7Task, firstRecharge)
};

}  // namespace game::account
