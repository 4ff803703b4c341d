/*
 * Converts table dates and timestamps in milliseconds, and answers whether ten minutes lie between
 * two moments and whether one falls today. The calendar and the current time come from the
 * engine's wall clock.
 */
#include "foundation/utility/vosk_algo.h"

#include <fmt/core.h>

#include "engine/core/wall_clock.h"

namespace game {
namespace {

namespace wall = engine::wall_clock;

constexpr std::int64_t kTenMinutesMs = 10 * wall::kMinuteMs;

}  // namespace

std::int64_t VoskAlgo::DateToTicks(const TableDateTime* time) {
  // A null date stands for 1 January 1990; the result counts milliseconds from the Unix epoch.
  const TableDateTime moment = time ? *time : TableDateTime::FromCalendar(1990, 1, 1);
  return (moment.ticks - TableDateTime::kUnixEpochTicks) / TableDateTime::kTicksPerMs;
}

std::string VoskAlgo::TimestampToDateString(std::int64_t timest, std::string_view format) {
  const wall::LocalTime local = wall::ToLocal(timest);
  const struct {
    std::string_view token;
    int value;
    int digits;
  } fields[] = {{"yyyy", local.year, 4}, {"MM", local.month, 2},  {"dd", local.day, 2},
                {"HH", local.hour, 2},   {"mm", local.minute, 2}, {"ss", local.second, 2}};
  std::string text;
  for (std::size_t at = 0; at < format.size();) {
    bool replaced = false;
    for (const auto& field : fields) {
      // Case tells the month "MM" from the minute "mm". Values are padded with zeros, so "yyyy-MM"
      // in March 2024 gives "2024-03"; characters outside a token are copied.
      if (format.substr(at).starts_with(field.token)) {
        text += fmt::format("{:0{}}", field.value, field.digits);
        at += field.token.size();
        replaced = true;
        break;
      }
    }
    if (!replaced) text += format[at++];
  }
  return text;
}

// Exactly ten minutes is enough; arguments in reverse order give a negative span and so false.
bool VoskAlgo::TimeSpansDistance(std::int64_t earlier, std::int64_t later) { return later - earlier >= kTenMinutesMs; }

bool VoskAlgo::IsInToday(std::int64_t ms) { return wall::StartOfDay(ms) == wall::StartOfDay(wall::NowMs()); }

}  // namespace game
