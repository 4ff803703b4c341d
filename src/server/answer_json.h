// The shared records as JSON values, for the answers that the endpoints build around them.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "server/account_state.h"

namespace server {

nlohmann::json ToJson(const Reward& reward);
nlohmann::json ToJson(const LevelData& level);
nlohmann::json ToJson(const Backpack& entry);
nlohmann::json ToJson(const Artifact& artifact);

/// The body of the answers that hold only a reward.
std::string RewardAnswer(const Reward& reward);

}  // namespace server
