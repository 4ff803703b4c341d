/*
 * Cuts, joins and converts text held in string views. The optional-returning number readers share
 * one template over std::from_chars, which trims the text and then accepts it only if nothing is
 * left over. The throwing readers wrap those and add the error text.
 */
#include "engine/core/strings.h"

#include <charconv>
#include <cmath>

#include "engine/core/error.h"

namespace engine {
namespace {

template <class Number>
std::optional<Number> TryParse(std::string_view text) {
  text = Trim(text);
  // std::from_chars takes a minus but no plus, so one plus is dropped here; "+-5" keeps its plus
  // and fails.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check turns down "12px"; a number too large for the type arrives as an error.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    pieces.emplace_back(text.substr(0, end));
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string text;
  for (const std::string& piece : pieces) {
    // Compares addresses, not contents, so an empty first piece still gets its separator: "" and
    // "a" give ",a".
    if (&piece != pieces.data()) text += separator;
    text += piece;
  }
  return text;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  const std::size_t begin = text.find_first_not_of(kSpace);
  if (begin == text.npos) return {};
  return text.substr(begin, text.find_last_not_of(kSpace) - begin + 1);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // The view moves past each match, so inserted text is not searched again and replacing "a" by
  // "aa" ends. An empty `from` changes nothing.
  for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
    result.append(text.substr(0, at)).append(to);
  }
  return result.append(text);
}

std::optional<int> TryParseInt(std::string_view text) { return TryParse<int>(text); }

std::optional<std::int64_t> TryParseInt64(std::string_view text) { return TryParse<std::int64_t>(text); }

std::optional<float> TryParseFloat(std::string_view text) {
  const std::optional<float> value = TryParse<float>(text);
  // std::from_chars also reads "inf" and "nan"; neither passes here.
  return value && std::isfinite(*value) ? value : std::nullopt;
}

int ParseInt(std::string_view text) {
  if (const std::optional<int> value = TryParseInt(text)) return *value;
  Fail("\"{}\" is not a whole number", text);
}

float ParseFloat(std::string_view text) {
  if (const std::optional<float> value = TryParseFloat(text)) return *value;
  Fail("\"{}\" is not a number", text);
}

std::string FloatText(float value) { return fmt::format("{:.7g}", value); }

}  // namespace engine
