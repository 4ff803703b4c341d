// The daily sign-in calendar with its cumulative chests, and the answers to taking a day or opening a chest.
// Progress states: 0 not reached, 1 waiting to be claimed, 2 claimed.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/fields.h"
#include "net/records/answer_data.h"
#include "net/records/reward.h"

namespace game::account {

struct CumulativeReward {
  /// Days signed in altogether that the chest needs; also its `Day` in `static_checkin_cum`.
  int day = 0;
  int status = 0;
  FIELDS(day, status)
};

struct SignIn {
  /// Days signed in altogether.
  int cumulativeNum = 0;
  /// One per chest, in chest order.
  std::optional<std::vector<CumulativeReward>> cumulativeReward;
  /// Days taken in the current calendar.
  int signInNum = 0;
  FIELDS(cumulativeNum, cumulativeReward, signInNum)
};

struct GetSignInBody {
  std::optional<account::SignIn> signIn;
  /// True once today's sign-in has been taken: a flag, not a number.
  bool signInToday = false;
  FIELDS(signIn, signInToday)
};

using SignInData = AnswerData<GetSignInBody>;

struct SignInBody {
  std::optional<Reward> reward;
  /// Replaces the kept calendar.
  std::optional<account::SignIn> signIn;
  /// Not read: the panel sets the kept one itself.
  bool signInToday = false;
  FIELDS(reward, signIn, signInToday)
};

using ReceiveSignInData = AnswerData<SignInBody>;

struct CumulativeSignInBody {
  std::optional<Reward> reward;
  /// Replaces the kept calendar.
  std::optional<account::SignIn> signIn;
  FIELDS(reward, signIn)
};

using ReceiveCumulativeSignInData = AnswerData<CumulativeSignInBody>;

}  // namespace game::account
