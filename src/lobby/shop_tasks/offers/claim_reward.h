// A claim's answer as the timed rewards show it: the reward the answer carries, in the lobby's reward pop-up.
#pragma once

#include <optional>

#include "engine/core/callback.h"
#include "net/records/reward.h"

namespace game::claim_reward {

/// The reward of a kept answer, or null when the answer, its body or its reward is absent.
template <class Answer>
const account::Reward* Of(const std::optional<Answer>& answer) {
  return answer && answer->body && answer->body->reward ? &*answer->body->reward : nullptr;
}

/// Opens the lobby's reward pop-up on it; `closeCall` runs when a press closes the pop-up. False, with nothing
/// opened, when there is no reward or no lobby.
bool Show(const account::Reward* reward, engine::Action closeCall = {});

}  // namespace game::claim_reward
