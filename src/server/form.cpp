/*
 * Holds the named text fields of a request and hands them out checked. The constructor refuses
 * duplicate names, so a search that stops at the first match is unambiguous. The typed readers all
 * go through Value, which refuses a missing field, then check form and range and refuse what does
 * not fit. An optional field must therefore be asked for with Has first.
 */
#include "server/form.h"

#include <algorithm>
#include <charconv>

#include "server/answer_codes.h"
#include "server/refusal.h"

namespace server {
namespace {

// Enough digits for any 64-bit value; more is refused before it is parsed.
constexpr std::size_t kMaxDigits = 19;

bool ValidUtf8(std::string_view text) {
  // Overlong forms are refused by the smallest code point each length may carry.
  constexpr std::uint32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int extra = lead < 0x80             ? 0
                      : (lead & 0xe0) == 0xc0 ? 1
                      : (lead & 0xf0) == 0xe0 ? 2
                      : (lead & 0xf8) == 0xf0 ? 3
                                              : -1;
    // For a single byte the added 1 makes the test pass. A longer sequence must end inside the
    // text: three bytes starting at 4 need a size of at least 7, since 4 + 2 >= 6 is refused.
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size() + (extra == 0 ? 1 : 0)) return false;
    // The shifted mask keeps only the payload bits of the lead byte: 0x1f, 0x0f or 0x07 for one,
    // two or three following bytes.
    std::uint32_t code = extra == 0 ? lead : lead & (0x3fu >> extra);
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if ((next & 0xc0) != 0x80) return false;
      code = (code << 6) | (next & 0x3fu);
    }
    // The bytes c0 af decode to 0x2f, below the 0x80 a two-byte form must reach, and are refused.
    // Surrogates and values past the last code point go the same way.
    if (code < kSmallest[extra] || (code >= 0xd800 && code <= 0xdfff) || code > 0x10ffff) return false;
    i += static_cast<std::size_t>(extra) + 1;
  }
  return true;
}

}  // namespace

Form::Form(std::vector<std::pair<std::string, std::string>> given) : fields(std::move(given)) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    for (std::size_t j = i + 1; j < fields.size(); ++j) {
      if (fields[i].first == fields[j].first) Refuse(kBadInput, "the field \"{}\" is given twice", fields[i].first);
    }
  }
}

bool Form::Has(std::string_view name) const {
  return std::ranges::any_of(fields, [&](const auto& field) { return field.first == name; });
}

const std::string& Form::Value(std::string_view name) const {
  for (const auto& [key, value] : fields) {
    if (key == name) return value;
  }
  Refuse(kBadInput, "the field \"{}\" is missing", name);
}

std::int64_t Form::Int64(std::string_view name, std::int64_t min, std::int64_t max) const {
  const std::string& text = Value(name);
  // The sign is not counted, so a lone "-" has no digits and is refused like an empty value.
  const std::size_t digits = text.size() - (text.starts_with('-') ? 1 : 0);
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Parsing stops at the first foreign character, so "12x" is caught by comparing the end; a
  // leading space or plus sign fails outright.
  if (digits == 0 || digits > kMaxDigits || error != std::errc{} || end != text.data() + text.size()) {
    Refuse(kBadInput, "the field \"{}\" is no whole number", name);
  }
  if (value < min || value > max) Refuse(kBadInput, "the field \"{}\" is outside {} to {}", name, min, max);
  return value;
}

// The cast loses nothing, because both bounds are already ints.
int Form::Int(std::string_view name, int min, int max) const { return static_cast<int>(Int64(name, min, max)); }

const std::string& Form::Text(std::string_view name, std::size_t maxBytes) const {
  const std::string& text = Value(name);
  if (text.empty() || text.size() > maxBytes) Refuse(kBadInput, "the field \"{}\" is empty or too long", name);
  // The cast matters where char is signed: bytes from 0x80 up would be negative and pass for
  // control characters. Tabs and line breaks are refused as well.
  const bool control = std::ranges::any_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x20; });
  if (control || !ValidUtf8(text)) Refuse(kBadInput, "the field \"{}\" is no plain text", name);
  return text;
}

}  // namespace server
