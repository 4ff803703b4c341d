/*
 * Parses the text of single cells into column values and throws an engine error for text it
 * refuses. Number and date cells are trimmed first, and one left empty gives the zero value.
 * Integers share one parser, then are checked against the limits of the column's type; reals share
 * it too, then must be finite. Dates are read left to right by a moving position that the small
 * helpers advance, and only then checked against the calendar. Text cells are checked but not
 * changed.
 */
#include "foundation/tables/table_cells.h"

#include <charconv>
#include <cmath>

#include "engine/core/strings.h"

namespace game {
namespace {

/// The whole text must be the number; a leading '+' is allowed.
template <class Number>
Number ParseNumber(std::string_view text, std::string_view what) {
  std::string_view digits = engine::Trim(text);
  if (digits.empty()) return Number{};
  // std::from_chars accepts no leading '+', so it is removed here. "+-5" keeps its plus and is
  // therefore refused, where removing it would let -5 through.
  if (digits.starts_with('+') && !digits.starts_with("+-")) digits.remove_prefix(1);
  Number value{};
  const auto [end, fault] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (fault == std::errc::result_out_of_range) engine::Fail("{} is out of range", text);
  // std::from_chars stops at the first character it can't use: "12x" yields 12 with `end` on the
  // 'x', so the end must be compared too.
  if (fault != std::errc{} || end != digits.data() + digits.size()) engine::Fail("\"{}\" is not {}", text, what);
  return value;
}

template <class Real>
Real ParseReal(std::string_view text) {
  const Real value = ParseNumber<Real>(text, "a number");
  // std::from_chars also reads "inf" and "nan", which are turned away here.
  if (!std::isfinite(value)) engine::Fail("\"{}\" is not a finite number", text);
  return value;
}

/// The length of the UTF-8 sequence that starts with `lead`, or 0 for a byte that cannot start one.
int SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  // 0xc0 and 0xc1 could only begin overlong forms, and leads above 0xf4 only codes past 0x10ffff.
  if (lead >= 0xc2 && lead <= 0xdf) return 2;
  if (lead >= 0xe0 && lead <= 0xef) return 3;
  if (lead >= 0xf0 && lead <= 0xf4) return 4;
  return 0;
}

bool IsUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const int length = SequenceLength(lead);
    if (length == 0 || at + length > text.size()) return false;
    // Keeps the payload bits of the lead: the mask is 0x1f for length 2, 0x0f for 3 and 0x07 for
    // 4.
    std::uint32_t code = length == 1 ? lead : lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
      const auto next = static_cast<unsigned char>(text[at + i]);
      if ((next & 0xc0) != 0x80) return false;
      code = code << 6 | (next & 0x3f);
    }
    // The smallest code that needs each length, indexed by length. The bytes e0 80 80 decode to 0,
    // below 0x800, so this overlong form is refused, as are surrogates.
    constexpr std::uint32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kShortest[length] || (code >= 0xd800 && code <= 0xdfff) || code > 0x10ffff) return false;
    at += length;
  }
  return true;
}

[[noreturn]] void FailDate(std::string_view text) {
  engine::Fail("\"{}\" is not a moment such as 2024-05-01 or 2024-05-01 18:30:00", text);
}

/// Reads a number of `digits` digits at `at`.
int TakeDigits(std::string_view date, std::size_t& at, std::size_t digits, std::string_view text) {
  int value = 0;
  for (const std::size_t end = at + digits; at < end; ++at) {
    // The digit count is exact, so "2024-5-01" fails on the '-' where the month's second digit
    // should be.
    if (at >= date.size() || date[at] < '0' || date[at] > '9') FailDate(text);
    value = value * 10 + (date[at] - '0');
  }
  return value;
}

void Skip(std::string_view date, std::size_t& at, std::string_view separators, std::string_view text) {
  if (at >= date.size() || separators.find(date[at]) == separators.npos) FailDate(text);
  ++at;
}

}  // namespace

std::int64_t ParseSignedCell(std::string_view text, std::int64_t min, std::int64_t max) {
  const auto value = ParseNumber<std::int64_t>(text, "a whole number");
  if (value < min || value > max) engine::Fail("{} is out of range ({}..{})", engine::Trim(text), min, max);
  return value;
}

std::uint64_t ParseUnsignedCell(std::string_view text, std::uint64_t max) {
  // Tested before parsing so that a negative number is reported as out of range and not as
  // malformed; "-0" is refused as well.
  if (engine::Trim(text).starts_with('-')) engine::Fail("{} is out of range (0..{})", engine::Trim(text), max);
  const auto value = ParseNumber<std::uint64_t>(text, "a whole number");
  if (value > max) engine::Fail("{} is out of range (0..{})", engine::Trim(text), max);
  return value;
}

float ParseFloatCell(std::string_view text) { return ParseReal<float>(text); }

double ParseDoubleCell(std::string_view text) { return ParseReal<double>(text); }

TableDateTime ParseDateTimeCell(std::string_view text) {
  const std::string_view date = engine::Trim(text);
  if (date.empty()) return {};
  std::size_t at = 0;
  const int year = TakeDigits(date, at, 4, text);
  Skip(date, at, "-", text);
  const int month = TakeDigits(date, at, 2, text);
  Skip(date, at, "-", text);
  const int day = TakeDigits(date, at, 2, text);
  int hour = 0, minute = 0, second = 0;
  // The time is optional, but once begun it needs hour and minute; only the seconds may be left
  // off.
  if (at < date.size()) {
    Skip(date, at, " T", text);
    hour = TakeDigits(date, at, 2, text);
    Skip(date, at, ":", text);
    minute = TakeDigits(date, at, 2, text);
    if (at < date.size()) {
      Skip(date, at, ":", text);
      second = TakeDigits(date, at, 2, text);
    }
  }
  // Anything after the seconds, such as a zone suffix, is refused.
  if (at != date.size()) FailDate(text);
  const TableDateTime moment = TableDateTime::FromCalendar(year, month, day, hour, minute, second);
  // A day past the month's end would roll into the next month rather than be refused.
  const bool real = year >= 1 && month >= 1 && month <= 12 && day >= 1 && hour < 24 && minute < 60 && second < 60 &&
                    TableDateTime::FromCalendar(year, month, 1).ticks + (day - 1) * TableDateTime::kTicksPerDay <
                        TableDateTime::FromCalendar(month == 12 ? year + 1 : year, month % 12 + 1, 1).ticks;
  // For 2023-02-29, 1 February plus 28 days is 1 March, which is not before the next month's
  // start, so it is refused. December compares with 1 January of the next year.
  if (!real) engine::Fail("{} is no real moment", date);
  return moment;
}

void CheckTextCell(std::string_view text) {
  if (text.size() > kMaxTableText) engine::Fail("a text of {} bytes is longer than {}", text.size(), kMaxTableText);
  if (!IsUtf8(text)) engine::Fail("the text is not UTF-8");
}

void CheckDerivedCell(std::string_view text) {
  // The text is not trimmed here, so even a single space is refused.
  if (!text.empty()) {
    engine::Fail("this column is filled from the text column before it when loading; leave its cells empty");
  }
}

}  // namespace game
