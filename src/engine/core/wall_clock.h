// The date and time of day, shared by the game and its local server. Safe from any thread.
#pragma once

#include <cstdint>

namespace engine::wall_clock {

inline constexpr std::int64_t kSecondMs = 1000;
inline constexpr std::int64_t kMinuteMs = 60 * kSecondMs;
inline constexpr std::int64_t kHourMs = 60 * kMinuteMs;
inline constexpr std::int64_t kDayMs = 24 * kHourMs;

/// UTC milliseconds since 1970.
std::int64_t NowMs();

/// Detaches the clock from the system's. From then on only `Advance` moves it; the frame does so by its own length.
void Simulate(std::int64_t nowMs);
bool IsSimulated();
void Advance(std::int64_t ms);

/// A moment on the local calendar.
struct LocalTime {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int weekday = 0;  // Monday is 0.
};

LocalTime ToLocal(std::int64_t ms);
/// Fields may lie outside their range: day 32 is a day of the next month. `weekday` is ignored.
std::int64_t FromLocal(const LocalTime& time);

// Local midnight at the start of the day, week (Monday) or month that holds `ms`, or of a later one.
std::int64_t StartOfDay(std::int64_t ms, int daysLater = 0);
std::int64_t StartOfWeek(std::int64_t ms, int weeksLater = 0);
std::int64_t StartOfMonth(std::int64_t ms, int monthsLater = 0);

}  // namespace engine::wall_clock
