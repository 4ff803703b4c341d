// Splitting, parsing and printing text. Nothing here depends on the locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Keeps empty pieces; an empty text is one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string_view Trim(std::string_view text);
/// Replaces every occurrence. This is how "%s" and "{0}" of a language text are filled.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

// The whole text must be the number; white space around it and a leading "+" are allowed.
std::optional<int> TryParseInt(std::string_view text);
std::optional<std::int64_t> TryParseInt64(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
// The same, throwing an engine error for a text that is no number.
int ParseInt(std::string_view text);
float ParseFloat(std::string_view text);

/// Up to seven significant digits, without trailing zeros: 0.1f x 3 prints as "0.3".
std::string FloatText(float value);

}  // namespace engine
