// The keys of a table's rows grouped by one column, as a scan of the keys 1, 2, 3... up to the row count finds
// them. It rebuilds itself when the table changes.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "foundation/tables/base_table.h"

namespace game {

template <class Table, class Value>
class ColumnIndex {
 public:
  using Row = typename TableOf<Table>::RowType;
  using Column = Value (*)(const Row&);

  explicit ColumnIndex(Column column) : column(column) {}

  /// In ascending order; empty when no row holds the value.
  template <class Probe>
  const std::vector<int>& Keys(const Probe& value) {
    Refresh();
    const auto at = keys.find(value);
    return at == keys.end() ? kNone : at->second;
  }

 private:
  void Refresh() {
    const auto& table = Table::Tables;
    if (builtFor == table.Version()) return;
    keys.clear();
    // Reading by key, like the scan, makes a gap in the keys the same engine error.
    for (int key = 1; key <= table.Count(); ++key) keys[column(table[key])].push_back(key);
    builtFor = table.Version();
  }

  static inline const std::vector<int> kNone;

  Column column;
  std::map<Value, std::vector<int>, std::less<>> keys;
  std::optional<std::uint64_t> builtFor;
};

}  // namespace game
