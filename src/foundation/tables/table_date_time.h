// A date-time column: the moment as 100-ns ticks since 0001-01-01 00:00 UTC, the way table files store it.
#pragma once

#include <cstdint>

namespace game {

struct TableDateTime {
  static constexpr std::int64_t kTicksPerMs = 10'000;
  static constexpr std::int64_t kTicksPerSecond = 1'000 * kTicksPerMs;
  static constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
  /// 1970-01-01, where the wall clock's milliseconds start.
  static constexpr std::int64_t kUnixEpochTicks = 719'162 * kTicksPerDay;

  std::int64_t ticks = 0;

  /// A day of the proleptic Gregorian calendar and a time of that day. Fields are not range-checked.
  static constexpr TableDateTime FromCalendar(int year, int month, int day, int hour = 0, int minute = 0,
                                              int second = 0) {
    // Counts from March, so that the leap day ends a year.
    const int shiftedYear = month <= 2 ? year - 1 : year;
    const int era = (shiftedYear >= 0 ? shiftedYear : shiftedYear - 399) / 400;
    const int yearOfEra = shiftedYear - era * 400;
    const int dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 306 days run from 0000-03-01 to 0001-01-01.
    const std::int64_t days = std::int64_t{era} * 146'097 + dayOfEra - 306;
    return {days * kTicksPerDay + ((hour * 60 + minute) * std::int64_t{60} + second) * kTicksPerSecond};
  }
  static constexpr TableDateTime FromUnixMs(std::int64_t ms) { return {kUnixEpochTicks + ms * kTicksPerMs}; }
  /// Rounds toward the past.
  constexpr std::int64_t UnixMs() const {
    const std::int64_t sinceEpoch = ticks - kUnixEpochTicks;
    return sinceEpoch >= 0 ? sinceEpoch / kTicksPerMs : -((-sinceEpoch + kTicksPerMs - 1) / kTicksPerMs);
  }

  bool operator==(const TableDateTime&) const = default;
};

}  // namespace game
