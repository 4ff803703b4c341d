// The dictionaries of the row classes. A row class declares its table as `static baseTable<static_x> Tables;`
// (rows by their integer first column) or `static configTable<static_x> Tables;` (by that column's decimal text),
// and these functions fill and read it from its file.
#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "foundation/tables/static_data_manager.h"

namespace game {

template <class Row>
using baseTable = TableRows<int, Row>;
template <class Row>
using configTable = TableRows<std::string, Row>;

template <class Table>
using TableOf = std::remove_cvref_t<decltype(Table::Tables)>;

/// Replaces a table's dictionary with the rows of its file. Throws when the file ends inside a row.
template <class Table>
void LoadBytes(std::string_view data) {
  using Rows = TableOf<Table>;
  Table::Tables.Replace(
      StaticDataManager::LoadBytes<typename Rows::KeyType, typename Rows::RowType>(data, Table::Tables.Name()));
}

/// The row, or null with the error "{table}表未包含ID{id}" when `printError` is set.
template <class Table>
const typename TableOf<Table>::RowType* GetTable(typename TableOf<Table>::KeyArg id, bool printError = true) {
  const auto* row = Table::Tables.Find(id);
  if (!row && printError) engine::ReportError(fmt::format("{}表未包含ID{}", Table::Tables.Name(), id));
  return row;
}

/// Loads one table by the name of its file, apart from the loading of all tables. False when it failed.
template <class Table>
bool LoadData(std::string_view fileName) {
  const std::optional<std::string> bytes = StaticDataManager::ReadTabFile(fileName);
  if (!bytes) return false;
  try {
    LoadBytes<Table>(*bytes);
  } catch (const std::exception& error) {
    engine::ReportError(fmt::format("错误在{}\n{}", Table::Tables.Name(), error.what()));
    return false;
  }
  engine::LogInfo(fmt::format("加载表{} <<< {}", Table::Tables.Name(), fileName));
  return true;
}

}  // namespace game
