// The gateway's time functions: the clock every server time is measured by, and the countdown texts.
#include <fmt/core.h>

#include <cmath>

#include "engine/core/wall_clock.h"
#include "foundation/services/language/multilingual_manager.h"
#include "net/account/account_manager.h"

namespace game {

namespace {

constexpr int kDay = 86400;
constexpr int kHour = 3600;
constexpr int kMinute = 60;
constexpr int kHoursPerDay = kDay / kHour;
constexpr std::int64_t kMsPerSecond = 1000;

/// Gems a second of waiting costs on each stretch of `TimeToDiamond`: 19 over the rest of the first hour, 240
/// over the rest of the first day, then the long rate.
constexpr float kGemsPerSecondToHour = 0.0053672316f;
constexpr float kGemsPerSecondToDay = 0.0028985508f;
constexpr float kGemsPerSecondAfterDay = 0.0014274692f;

/// The countdown's units in the shown language: days, hours, minutes, seconds.
struct Units {
  const char* dayHour;
  const char* hourMinute;
  const char* second;
  const char* minuteSecond;
};
constexpr Units kEnglishUnits{"{} d {} h", "{} h {} m", "{} s", "{} m {} s"};
constexpr Units kChineseUnits{"{}天{}小时", "{}小时{}分", "{}秒", "{}分{}秒"};

const Units& ShownUnits() { return MultilingualManager::LID == 1 ? kChineseUnits : kEnglishUnits; }

}  // namespace

std::int64_t AccountManager::GetNowTime() { return engine::wall_clock::NowMs(); }

int AccountManager::GetResidueTime(std::int64_t starttime, std::int64_t endtime) {
  return static_cast<int>((endtime - starttime) / kMsPerSecond);
}

std::optional<std::string> AccountManager::ToTimeFormat(float time, bool isHaveE) {
  const int t = static_cast<int>(time);
  const int d = t / kDay;
  const int h = t / kHour;
  const int s3 = t % kHour;
  const int m = s3 / kMinute;
  const int s = s3 % kMinute;
  if (isHaveE) {
    const Units& units = ShownUnits();
    if (t >= kDay) return fmt::format(fmt::runtime(units.dayHour), d, h - kHoursPerDay * d);
    if (t >= kHour) return fmt::format(fmt::runtime(units.hourMinute), h, m);
    if (s3 < kMinute) return s < 0 ? std::nullopt : std::optional(fmt::format(fmt::runtime(units.second), s));
    return fmt::format(fmt::runtime(units.minuteSecond), m, s);
  }
  if (t >= kDay) return fmt::format("{:02}:{:02}", d, h - kHoursPerDay * d);
  if (t >= kHour) return fmt::format("{:02}:{:02}", h, m);
  if (s3 < kMinute && s < 0) return std::nullopt;
  return fmt::format("{:02}:{:02}", m, s);
}

// The gem price of skipping a wait: one gem up to a minute, 20 at an hour, 260 at a day, and on at the rate of the
// last stretch. The arithmetic is single precision, as the prices were set.
int AccountManager::TimeToDiamond(float time) {
  if (time <= 0.f) return 0;
  constexpr auto minute = static_cast<float>(kMinute);
  constexpr auto hour = static_cast<float>(kHour);
  constexpr auto day = static_cast<float>(kDay);
  if (time <= minute) return 1;
  if (time <= hour) return Round(1.f + (time - minute) * kGemsPerSecondToHour);
  if (time <= day) return Round(20.f + (time - hour) * kGemsPerSecondToDay);
  return Round(260.f + (time - day) * kGemsPerSecondAfterDay);
}

int AccountManager::Round(float input) {
  const int whole = static_cast<int>(input);
  const int firstDecimal = static_cast<int>(std::abs(input - static_cast<float>(whole)) * 10.f);
  if (firstDecimal < 5) return whole;
  return input < 0.f ? whole - 1 : whole + 1;
}

}  // namespace game
