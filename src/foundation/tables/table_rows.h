// The rows of one loaded table by key, in file order: what every reader of a static table goes through.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/error.h"

namespace game {

/// Counts every change to any table, so that an index built from a table can tell that it is stale.
std::uint64_t NextTableVersion();

template <class Key, class Row>
class TableRows {
 public:
  using KeyType = Key;
  using RowType = Row;
  /// Text keys are looked up by any text.
  using KeyArg = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;

  explicit TableRows(std::string tableName = {}) : tableName(std::move(tableName)) {}

  /// A missing row is a fault of the content or of its reader: it throws an engine error that names both.
  const Row& operator[](KeyArg key) const {
    if (const Row* row = Find(key)) return *row;
    engine::Fail("{}表未包含ID{}", tableName, key);
  }
  /// Null when the table has no such row.
  const Row* Find(KeyArg key) const {
    const auto at = index.find(key);
    return at == index.end() ? nullptr : &rows[at->second];
  }
  bool ContainsKey(KeyArg key) const { return index.find(key) != index.end(); }
  int Count() const { return static_cast<int>(rows.size()); }
  bool Empty() const { return rows.empty(); }

  /// Rows in the order the file gave them; scans that pick the first match depend on it.
  auto begin() const { return rows.begin(); }
  auto end() const { return rows.end(); }

  /// A repeated key keeps the first row; false then.
  bool Add(Key key, Row row) {
    if (index.contains(key)) return false;
    index.emplace(std::move(key), rows.size());
    rows.push_back(std::move(row));
    version = NextTableVersion();
    return true;
  }
  void Clear() {
    rows.clear();
    index.clear();
    version = NextTableVersion();
  }
  /// Takes the rows of another table, keeping this one's name.
  void Replace(TableRows&& other) {
    rows = std::move(other.rows);
    index = std::move(other.index);
    version = NextTableVersion();
  }

  const std::string& Name() const { return tableName; }
  std::uint64_t Version() const { return version; }

 private:
  std::string tableName;
  std::vector<Row> rows;
  std::map<Key, std::size_t, std::less<>> index;
  std::uint64_t version = 0;
};

}  // namespace game
