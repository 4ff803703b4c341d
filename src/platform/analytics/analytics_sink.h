// Where analytics events go. The game reports to two services, one for attribution and one for app analytics;
// their desktop forms keep the events on this machine, as JSON lines in the data folder.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/ordered_map.h"

namespace platform::analytics {

/// Named text values, in the order they were added.
using EventParameters = engine::OrderedMap<std::string, std::string>;

class AnalyticsSink {
 public:
  virtual ~AnalyticsSink() = default;
  /// Null parameters are no parameters; each service writes that in its own way.
  virtual void Send(std::string_view eventName, const EventParameters* parameters) = 0;
};

struct Settings {
  /// Where the event files go; empty keeps no file.
  std::string folder;
  /// The attribution service's developer key: 22 letters and digits.
  std::string developerKey = "hordefallDesktopKey001";
  /// A file that would grow past this starts afresh, its old lines kept in one ".1" file.
  std::size_t maxFileBytes = 1 << 20;
};

/// Set at start-up, before the first event.
void Configure(Settings settings);
const Settings& CurrentSettings();

/// The attribution service: an event name with its map as it is, null staying null.
std::unique_ptr<AnalyticsSink> MakeAttributionSink(const Settings& settings);
/// The app-analytics service: an event name with a list of named text parameters, empty for none.
std::unique_ptr<AnalyticsSink> MakeAppAnalyticsSink(const Settings& settings);

/// The files the two services write, under a folder.
inline constexpr std::string_view kAttributionFile = "attribution.jsonl";
inline constexpr std::string_view kAppAnalyticsFile = "analytics.jsonl";

}  // namespace platform::analytics
