/*
 * Turns the app-analytics file into short texts that a test can compare, parsing each line as a
 * JSON object.
 */
#include "foundation/state/state_fixture.h"

#include <nlohmann/json.hpp>

namespace game::testing {

std::vector<std::string> StateTest::Events() const {
  std::vector<std::string> events;
  for (const std::string& line : Lines()) {
    const auto event = nlohmann::json::parse(line);
    std::string text = event["name"].get<std::string>() + ":";
    for (const auto& parameter : event["parameters"]) {
      // Values must be JSON strings; a number here would make `get` throw.
      text += fmt::format(" {}={}", parameter["name"].get<std::string>(), parameter["value"].get<std::string>());
    }
    events.push_back(text);
  }
  return events;
}

}  // namespace game::testing
