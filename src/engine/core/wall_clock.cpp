/*
 * Tells the time from an atomic offset and an atomic flag that says whether the offset is the
 * whole time or a lead. The calendar functions use neither: they convert through the C library, in
 * the machine's time zone. The three that find a start all rebuild a moment from local fields.
 */
#include "engine/core/wall_clock.h"

#include <atomic>
#include <chrono>
#include <ctime>

namespace engine::wall_clock {
namespace {

constexpr int kDaysPerWeek = 7;
constexpr int kFirstTmYear = 1900;

std::atomic<bool> simulated = false;
// The time itself while simulated, otherwise the lead over the system's clock.
std::atomic<std::int64_t> offsetMs = 0;

}  // namespace

std::int64_t NowMs() {
  if (simulated) return offsetMs;
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count() + offsetMs;
}

void Simulate(std::int64_t nowMs) {
  offsetMs = nowMs;
  simulated = true;
}

bool IsSimulated() { return simulated; }

void Advance(std::int64_t ms) { offsetMs += ms; }

LocalTime ToLocal(std::int64_t ms) {
  const std::time_t seconds = ms / kSecondMs;
  std::tm local{};
  localtime_r(&seconds, &local);
  // The C library counts weekdays from Sunday: its 0 becomes (0 + 7 - 1) % 7 = 6, and Monday's 1
  // becomes 0.
  return {.year = local.tm_year + kFirstTmYear,
          .month = local.tm_mon + 1,
          .day = local.tm_mday,
          .hour = local.tm_hour,
          .minute = local.tm_min,
          .second = local.tm_sec,
          .weekday = (local.tm_wday + kDaysPerWeek - 1) % kDaysPerWeek};
}

std::int64_t FromLocal(const LocalTime& time) {
  // The -1 lets mktime work out whether daylight saving applies.
  std::tm local{.tm_sec = time.second,
                .tm_min = time.minute,
                .tm_hour = time.hour,
                .tm_mday = time.day,
                .tm_mon = time.month - 1,
                .tm_year = time.year - kFirstTmYear,
                .tm_isdst = -1};
  return std::mktime(&local) * kSecondMs;
}

std::int64_t StartOfDay(std::int64_t ms, int daysLater) {
  const LocalTime now = ToLocal(ms);
  // Counts calendar days instead of adding `kDayMs`, since a day on which the clocks change is not
  // 24 hours long.
  return FromLocal({.year = now.year, .month = now.month, .day = now.day + daysLater});
}

std::int64_t StartOfWeek(std::int64_t ms, int weeksLater) {
  // On a Wednesday (2), one week later means 7 - 2 = 5 days on, the next Monday.
  return StartOfDay(ms, weeksLater * kDaysPerWeek - ToLocal(ms).weekday);
}

std::int64_t StartOfMonth(std::int64_t ms, int monthsLater) {
  const LocalTime now = ToLocal(ms);
  // The day keeps its default of 1; December plus one is month 13, January of the next year.
  return FromLocal({.year = now.year, .month = now.month + monthsLater});
}

}  // namespace engine::wall_clock
