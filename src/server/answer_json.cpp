#include "server/answer_json.h"

#include <nlohmann/json.hpp>

#include "platform/json/json_writer.h"

namespace server {
namespace {

template <class Record>
nlohmann::json Convert(const Record& record) {
  return nlohmann::json::parse(platform::json::WriteJson(record));
}

}  // namespace

nlohmann::json ToJson(const Reward& reward) {
  nlohmann::json json = Convert(reward);
  // An empty list, never an absent one: both read the same, and the list is always there to look at.
  if (!json.contains("backpack")) json["backpack"] = nlohmann::json::array();
  return json;
}
nlohmann::json ToJson(const LevelData& level) { return Convert(level); }
nlohmann::json ToJson(const Backpack& entry) { return Convert(entry); }
nlohmann::json ToJson(const Artifact& artifact) { return Convert(artifact); }

std::string RewardAnswer(const Reward& reward) { return nlohmann::json{{"reward", ToJson(reward)}}.dump(); }

}  // namespace server
