// Columns read from their text in a table source: locale-free numbers, where an empty cell is zero.
#pragma once

#include <cstdint>
#include <limits>
#include <string_view>

#include "foundation/tables/table_codec.h"

namespace game {

// Each throws an engine error that says what is wrong with the text.
std::int64_t ParseSignedCell(std::string_view text, std::int64_t min, std::int64_t max);
std::uint64_t ParseUnsignedCell(std::string_view text, std::uint64_t max);
float ParseFloatCell(std::string_view text);
double ParseDoubleCell(std::string_view text);
/// "2024-05-01", "2024-05-01 18:30" or "2024-05-01T18:30:15", in UTC.
TableDateTime ParseDateTimeCell(std::string_view text);
/// Refuses text that is not UTF-8 or that is too long to store.
void CheckTextCell(std::string_view text);
/// An integer-list column is split from the text before it when loading, so its own cell stays empty.
void CheckDerivedCell(std::string_view text);

template <TableColumn T>
void ParseCell(std::string_view text, T& value) {
  if constexpr (TableInteger<T> && std::is_signed_v<T>) {
    value = static_cast<T>(ParseSignedCell(text, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
  } else if constexpr (TableInteger<T>) {
    value = static_cast<T>(ParseUnsignedCell(text, std::numeric_limits<T>::max()));
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> number{};
    ParseCell(text, number);
    value = static_cast<T>(number);
  } else if constexpr (std::same_as<T, float>) {
    value = ParseFloatCell(text);
  } else if constexpr (std::same_as<T, double>) {
    value = ParseDoubleCell(text);
  } else if constexpr (std::same_as<T, std::string>) {
    CheckTextCell(text);
    value = text;
  } else if constexpr (std::same_as<T, TableDateTime>) {
    value = ParseDateTimeCell(text);
  } else if constexpr (kIsFlagSet<T>) {
    ParseCell(text, value.bits);
  } else if constexpr (kIsDerivedColumn<T>) {
    CheckDerivedCell(text);
  }
}

}  // namespace game
