// Decodes one table file into its dictionary of rows, the way the game's loader does: a repeated key keeps the
// first row, and a bad number in an integer list is logged and read as 0, while a file that ends inside a row
// throws an error that names the row, from 1, and the column.
#pragma once

#include <fmt/core.h>

#include <optional>
#include <string>
#include <string_view>

#include "foundation/logging/game_debug.h"
#include "foundation/tables/table_codec.h"
#include "foundation/tables/table_rows.h"

namespace game {

class StaticDataManager {
 public:
  /// The bytes of resource "Tabs/" + name; nothing, with the error "name not exist", when there is none.
  static std::optional<std::string> ReadTabFile(std::string_view name);

  /// `tableName` is the row class's name, as the log lines and errors give it.
  template <class Key, engine::HasFields Row>
  static TableRows<Key, Row> LoadBytes(std::string_view data, std::string_view tableName) {
    TableRows<Key, Row> table{std::string(tableName)};
    TableReader reader(data);
    for (int rowNumber = 1; !reader.AtEnd(); ++rowNumber) {
      Row row{};
      try {
        ReadRow(reader, row, tableName);
      } catch (const engine::Error& error) {
        engine::Fail("row {}, {}", rowNumber, error.what());
      }
      const Key key = KeyOf<Key>(row);
      try {
        table.Add(key, std::move(row));
      } catch (const std::exception& error) {
        GameDebug::LogError(fmt::format("index={} , ex:{}", key, error.what()));
      }
    }
    return table;
  }

  /// A text-keyed table files its rows under the decimal text of the integer first column: row 12 under "12".
  template <class Key, engine::HasFields Row>
  static Key KeyOf(Row& row) {
    Key key{};
    bool first = true;
    engine::ForEachField(row, [&]<class Column>(std::string_view, const Column& column) {
      if (!std::exchange(first, false)) return;
      if constexpr (std::is_same_v<Key, std::string> && TableInteger<Column>) {
        key = fmt::format("{}", column);
      } else if constexpr (std::is_convertible_v<Column, Key>) {
        key = static_cast<Key>(column);
      }
    });
    return key;
  }

 private:
  /// Integer-list columns are split from the text column just before them; after any other column they stay
  /// empty. The log lines count `readerIndex` (the columns read so far) and `column` from 0.
  template <engine::HasFields Row>
  static void ReadRow(TableReader& reader, Row& row, std::string_view tableName) {
    int column = 0;
    int readerIndex = 0;
    const std::string* previousText = nullptr;
    engine::ForEachField(row, [&]<class Column>(std::string_view name, Column& value) {
      if constexpr (kIsDerivedColumn<Column>) {
        if (previousText && !previousText->empty()) {
          const std::string where = fmt::format("第{}行{}列:{}", readerIndex, column, *previousText);
          if constexpr (std::is_same_v<Column, IntList>) {
            value = SplitLoggedList(*previousText, fmt::format("表：Template.{}{}", tableName, where));
          } else {
            value = SplitLoggedLists(*previousText, where);
          }
        }
        previousText = nullptr;
      } else {
        try {
          reader.Read(value);
        } catch (const engine::Error& error) {
          engine::Fail("column {}: {}", name, error.what());
        }
        if constexpr (!kIsFlagSet<Column>) ++readerIndex;
        if constexpr (std::is_same_v<Column, std::string>) {
          previousText = &value;
        } else {
          previousText = nullptr;
        }
      }
      ++column;
    });
  }

  /// Splits on '|'; each piece that is no whole number becomes 0 and writes `badPieceLine`.
  static IntList SplitLoggedList(std::string_view text, std::string_view badPieceLine);
  /// Groups on '|', pieces on ','.
  static IntLists SplitLoggedLists(std::string_view text, std::string_view badPieceLine);
};

}  // namespace game
