// The desktop forms of the two analytics services: each writes one JSON line per event to its own file.
#include <filesystem>

#include "engine/core/wall_clock.h"
#include "platform/analytics/analytics_sink.h"
#include "platform/analytics/json_lines_file.h"
#include "platform/device/device_id.h"
#include "platform/json/json_writer.h"

namespace platform::analytics {
namespace {

// A sink takes its values when it is built, so a later Configure does not reach existing sinks.
Settings settings;

// An empty folder gives an empty path, not the bare file name, which would put the file in the
// working directory.
std::string PathIn(const Settings& where, std::string_view file) {
  return where.folder.empty() ? std::string() : (std::filesystem::path(where.folder) / file).string();
}

// Needs an object already open in the writer; it adds the pairs in the order they were added and
// leaves closing to the caller.
void WriteParameters(json::JsonWriter& writer, const EventParameters& parameters) {
  for (const auto& [name, value] : parameters) {
    writer.Key(name);
    writer.String(value);
  }
}

class AttributionSink final : public AnalyticsSink {
 public:
  // Without a folder the device id is not requested and stays empty.
  explicit AttributionSink(const Settings& where)
      : file(PathIn(where, kAttributionFile), where.maxFileBytes),
        key(where.developerKey),
        device(where.folder.empty() ? std::string() : device::DeviceId(where.folder)) {}

  void Send(std::string_view eventName, const EventParameters* parameters) override {
    json::JsonWriter writer;
    writer.BeginObject();
    writer.Key("time");
    writer.Integer(engine::wall_clock::NowMs());
    writer.Key("key");
    writer.String(key);
    writer.Key("device");
    writer.String(device);
    writer.Key("event");
    writer.String(eventName);
    writer.Key("values");
    // Null and empty stay distinct: no map writes null, an empty map writes {}.
    if (parameters) {
      writer.BeginObject();
      WriteParameters(writer, *parameters);
      writer.EndObject();
    } else {
      writer.Null();
    }
    writer.EndObject();
    // Appended in one piece once the object is closed, so each call hands over a complete record.
    file.Append(writer.Text());
  }

 private:
  JsonLinesFile file;
  std::string key;
  std::string device;
};

class AppAnalyticsSink final : public AnalyticsSink {
 public:
  explicit AppAnalyticsSink(const Settings& where) : file(PathIn(where, kAppAnalyticsFile), where.maxFileBytes) {}

  // Unlike the attribution record, this one has no key or device, and its parameters are a list of
  // name and value objects.
  void Send(std::string_view eventName, const EventParameters* parameters) override {
    json::JsonWriter writer;
    writer.BeginObject();
    writer.Key("time");
    writer.Integer(engine::wall_clock::NowMs());
    writer.Key("name");
    writer.String(eventName);
    writer.Key("parameters");
    writer.BeginArray();
    // Null becomes a temporary empty map, which lives as long as the loop, so null and empty both
    // write [].
    for (const auto& [name, value] : parameters ? *parameters : EventParameters{}) {
      writer.BeginObject();
      writer.Key("name");
      writer.String(name);
      writer.Key("value");
      writer.String(value);
      writer.EndObject();
    }
    writer.EndArray();
    writer.EndObject();
    file.Append(writer.Text());
  }

 private:
  JsonLinesFile file;
};

}  // namespace

void Configure(Settings value) { settings = std::move(value); }
// Refers to the one kept object, so a reference held across Configure shows the new values.
const Settings& CurrentSettings() { return settings; }

std::unique_ptr<AnalyticsSink> MakeAttributionSink(const Settings& where) {
  return std::make_unique<AttributionSink>(where);
}
std::unique_ptr<AnalyticsSink> MakeAppAnalyticsSink(const Settings& where) {
  return std::make_unique<AppAnalyticsSink>(where);
}

}  // namespace platform::analytics
