// The row types by table name, by which the content compiler checks and encodes each table's source.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/tables/table_type.h"

/// Registers a row type under its own name, which is its table's name: `REGISTER_TABLE(test_shop_item);`. The game's
/// own tables register through `GAME_TABLE`, which also puts them on the loading list.
#define REGISTER_TABLE(Row) \
  [[maybe_unused]] static const bool kTableRegistered_##Row = ::game::RegisterTable(::game::DescribeTable<Row>(#Row))

namespace game {

/// Checks the row type's layout too. A second type under one name, or a bad layout, is a fault of the code: it throws.
bool RegisterTable(TableType type);
/// Null for an unknown table.
const TableType* FindTable(std::string_view name);

}  // namespace game
