// A row type as the content compiler sees it: its table's name, its columns, and how a row written as text cells
// becomes the bytes that the game loads.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/tables/table_cells.h"
#include "foundation/tables/table_codec.h"

namespace game {

struct TableType {
  std::string name;
  std::vector<std::string> columns;
  /// Whole-number keys must run 1..N in file order: the game's scans rely on it.
  bool numberedKeys = false;
  /// Whole-number keys must only rise, for a table read by fixed keys alone (a row type's `kKeysMaySkip`).
  bool keysMaySkip = false;
  /// Takes one cell per column, in column order. Throws an engine error that names the column of a bad cell.
  std::string (*encodeCells)(const std::vector<std::string>& cells) = nullptr;
};

template <engine::HasFields Row>
std::string EncodeCells(const std::vector<std::string>& cells) {
  Row row{};
  std::size_t column = 0;
  engine::ForEachField(row, [&](std::string_view name, auto& member) {
    try {
      ParseCell(engine::At(cells, static_cast<std::ptrdiff_t>(column++)), member);
    } catch (const engine::Error& error) {
      engine::Fail("column {}: {}", name, error.what());
    }
  });
  std::string bytes;
  EncodeRow(row, bytes);
  // Loading splits the integer lists out of their texts, so a row that loads is a row whose lists are well formed.
  TableReader reader(bytes);
  DecodeRow(reader, row);
  return bytes;
}

template <engine::HasFields Row>
TableType DescribeTable(std::string_view name) {
  TableType type{.name = std::string(name.substr(name.rfind(':') + 1)), .encodeCells = &EncodeCells<Row>};
  if constexpr (requires { Row::kKeysMaySkip; }) type.keysMaySkip = Row::kKeysMaySkip;
  Row row{};
  engine::ForEachField(row, [&type]<class Column>(std::string_view column, const Column&) {
    if (type.columns.empty()) type.numberedKeys = TableInteger<Column> || std::is_enum_v<Column>;
    type.columns.emplace_back(column);
  });
  return type;
}

}  // namespace game
