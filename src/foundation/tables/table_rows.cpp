#include "foundation/tables/table_rows.h"

namespace game {

std::uint64_t NextTableVersion() {
  // Tables are loaded and read on the main thread only.
  static std::uint64_t lastVersion = 0;
  return ++lastVersion;
}

}  // namespace game
