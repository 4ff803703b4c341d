// The list of the game's tables in loading order, which the loader walks, and the macro that fills it: each
// `GAME_TABLE(static_x);` in Template/registered_tables.cpp defines that table's dictionary, puts it on the list
// and registers its row type with the content compiler.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/tables/base_table.h"
#include "foundation/tables/table_registry.h"

#define GAME_TABLE(Table)                       \
  ::game::TableOf<Table> Table::Tables{#Table}; \
  [[maybe_unused]] static const bool kGameTable_##Table = ::game::AddGameTable(::game::SlotOf<Table>(#Table))

namespace game {

/// One table as the loader sees it.
struct TableSlot {
  std::string name;
  TableType type;
  /// Replaces the dictionary with the rows of a file; throws when the file ends inside a row.
  void (*loadBytes)(std::string_view data) = nullptr;
  void (*clear)() = nullptr;
  int (*count)() = nullptr;
};

template <class Table>
TableSlot SlotOf(std::string_view name) {
  return {.name = std::string(name),
          .type = DescribeTable<typename TableOf<Table>::RowType>(name),
          .loadBytes = &LoadBytes<Table>,
          .clear = [] { Table::Tables.Clear(); },
          .count = [] { return Table::Tables.Count(); }};
}

/// Appends to the loading list. Only the static initialisers of one file call it, so the list keeps their order.
bool AddGameTable(TableSlot slot);
const std::vector<TableSlot>& GameTables();

}  // namespace game
