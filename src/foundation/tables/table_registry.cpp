#include "foundation/tables/table_registry.h"

#include <map>

namespace game {
namespace {

std::map<std::string, TableType, std::less<>>& Types() {
  // Filled from static initialisers of any order, so it is made on first use.
  static std::map<std::string, TableType, std::less<>> types;
  return types;
}

}  // namespace

bool RegisterTable(TableType type) {
  if (Types().contains(type.name)) engine::Fail("two row types are registered for the table {}", type.name);
  try {
    type.encodeCells(std::vector<std::string>(type.columns.size()));
  } catch (const engine::Error& error) {
    engine::Fail("the row type of table {} cannot be stored: {}", type.name, error.what());
  }
  std::string name = type.name;
  Types().emplace(std::move(name), std::move(type));
  return true;
}

const TableType* FindTable(std::string_view name) {
  const auto type = Types().find(name);
  return type == Types().end() ? nullptr : &type->second;
}

}  // namespace game
