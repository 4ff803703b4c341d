/*
 * Keeps the table list in a function-local static, so registrations made during static
 * initialisation find it already built.
 */
#include "foundation/tables/game_tables.h"

namespace game {
namespace {

std::vector<TableSlot>& Slots() {
  static std::vector<TableSlot> slots;
  return slots;
}

}  // namespace

bool AddGameTable(TableSlot slot) {
  RegisterTable(slot.type);
  Slots().push_back(std::move(slot));
  return true;
}

const std::vector<TableSlot>& GameTables() { return Slots(); }

}  // namespace game
