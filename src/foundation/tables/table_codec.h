// The binary form of table rows that the game loads: each row's columns in declaration order, and nothing else.
// No header, count, checksum or padding; integers and floats are little-endian.
#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/fields.h"
#include "foundation/tables/flag_set.h"
#include "foundation/tables/table_date_time.h"

namespace game {

/// Stored as a little-endian integer of its own size; a byte column is unsigned.
template <class T>
concept TableInteger = std::integral<T> && !std::same_as<T, bool>;

// Integer-list columns take no bytes: loading splits the text column just before them, the groups on '|' and,
// for the nested kind, each group on ','.
using IntList = std::vector<int>;
using IntLists = std::vector<std::vector<int>>;

template <class T>
inline constexpr bool kIsDerivedColumn = std::same_as<T, IntList> || std::same_as<T, IntLists>;

template <class T>
concept TableColumn = TableInteger<T> || std::is_enum_v<T> || std::same_as<T, float> || std::same_as<T, double> ||
    std::same_as<T, std::string> || std::same_as<T, TableDateTime> || kIsFlagSet<T> || kIsDerivedColumn<T>;

/// A text's byte count is stored in 16 bits.
inline constexpr std::size_t kMaxTableText = 65'535;

/// "3|1|4" gives {3, 1, 4}; the empty text gives none. Throws an engine error for a piece that is no whole number.
IntList SplitIntList(std::string_view text);
/// "1,2|3" gives {{1, 2}, {3}}; an empty group is an empty list.
IntLists SplitIntLists(std::string_view text);

void AppendTableBits(std::uint64_t bits, std::size_t size, std::string& out);
void AppendTableText(std::string_view text, std::string& out);

template <TableColumn T>
void WriteColumn(const T& value, std::string& out) {
  if constexpr (TableInteger<T>) {
    AppendTableBits(static_cast<std::make_unsigned_t<T>>(value), sizeof(T), out);
  } else if constexpr (std::is_enum_v<T>) {
    WriteColumn(static_cast<std::underlying_type_t<T>>(value), out);
  } else if constexpr (std::same_as<T, float>) {
    AppendTableBits(std::bit_cast<std::uint32_t>(value), sizeof(T), out);
  } else if constexpr (std::same_as<T, double>) {
    AppendTableBits(std::bit_cast<std::uint64_t>(value), sizeof(T), out);
  } else if constexpr (std::same_as<T, std::string>) {
    AppendTableText(value, out);
  } else if constexpr (std::same_as<T, TableDateTime>) {
    WriteColumn(value.ticks, out);
  } else if constexpr (kIsFlagSet<T>) {
    WriteColumn(value.bits, out);
  }
}

template <engine::HasFields Row>
void EncodeRow(const Row& row, std::string& out) {
  engine::ForEachField(row, [&out](std::string_view, const auto& column) { WriteColumn(column, out); });
}

template <engine::HasFields Row>
std::string EncodeRows(const std::vector<Row>& rows) {
  std::string bytes;
  for (const Row& row : rows) EncodeRow(row, bytes);
  return bytes;
}

/// Reads columns off the front of a table file. A read past the end throws an engine error.
class TableReader {
 public:
  explicit TableReader(std::string_view bytes) : rest(bytes) {}

  bool AtEnd() const { return rest.empty(); }

  template <TableColumn T>
  void Read(T& value) {
    if constexpr (kIsDerivedColumn<T>) {
      if (!lastTextRead) engine::Fail("an integer-list column must follow a text column");
      if constexpr (std::same_as<T, IntList>) {
        value = SplitIntList(lastText);
      } else {
        value = SplitIntLists(lastText);
      }
      return;
    }
    lastTextRead = false;
    if constexpr (TableInteger<T>) {
      value = static_cast<T>(static_cast<std::make_unsigned_t<T>>(ReadBits(sizeof(T))));
    } else if constexpr (std::is_enum_v<T>) {
      std::underlying_type_t<T> number{};
      Read(number);
      value = static_cast<T>(number);
    } else if constexpr (std::same_as<T, float>) {
      value = std::bit_cast<float>(static_cast<std::uint32_t>(ReadBits(sizeof(T))));
    } else if constexpr (std::same_as<T, double>) {
      value = std::bit_cast<double>(ReadBits(sizeof(T)));
    } else if constexpr (std::same_as<T, std::string>) {
      lastText = Take(ReadBits(2));
      lastTextRead = true;
      value = lastText;
    } else if constexpr (std::same_as<T, TableDateTime>) {
      Read(value.ticks);
    } else if constexpr (kIsFlagSet<T>) {
      Read(value.bits);
    }
  }

 private:
  std::uint64_t ReadBits(std::size_t size);
  std::string_view Take(std::size_t size);

  std::string_view rest;
  // The text column just read, which integer-list columns are split from.
  std::string_view lastText;
  bool lastTextRead = false;
};

/// Reads one row; a fault names the column.
template <engine::HasFields Row>
void DecodeRow(TableReader& reader, Row& row) {
  engine::ForEachField(row, [&reader](std::string_view name, auto& column) {
    try {
      reader.Read(column);
    } catch (const engine::Error& error) {
      engine::Fail("column {}: {}", name, error.what());
    }
  });
}

/// Every row of a table file. A fault names the row, counted from 1.
template <engine::HasFields Row>
std::vector<Row> DecodeRows(std::string_view bytes) {
  std::vector<Row> rows;
  TableReader reader(bytes);
  while (!reader.AtEnd()) {
    try {
      DecodeRow(reader, rows.emplace_back());
    } catch (const engine::Error& error) {
      engine::Fail("row {}, {}", rows.size(), error.what());
    }
  }
  return rows;
}

}  // namespace game
