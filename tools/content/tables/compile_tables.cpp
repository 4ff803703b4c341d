// The tables stage: each content/tables/<table>.csv becomes the binary table file "Tabs/<table>".
#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "content/stage.h"
#include "content/tables/csv.h"
#include "content/tables/table_sources.h"
#include "engine/core/strings.h"
#include "foundation/tables/table_registry.h"

namespace content {
namespace {

/// Gathers one table's rows and the faults found in them.
class TableCompiler {
 public:
  TableCompiler(Stage& stage, const game::TableType& type, std::string file)
      : stage(stage), type(type), file(std::move(file)) {}

  // Names are compared trimmed. Rows are later encoded by cell position, so the header must match
  // the row type's columns in order as well as in name.
  void CheckHeader(const CsvRecord& header) {
    std::vector<std::string> names;
    for (const std::string& cell : header.cells) names.emplace_back(engine::Trim(cell));
    for (const std::string& name : names) {
      if (std::ranges::count(names, name) > 1) Refuse(header.line, fmt::format("the column {} is given twice", name));
      if (std::ranges::count(type.columns, name) == 0) {
        Refuse(header.line, fmt::format("{} has no column {}", type.name, name));
      }
    }
    for (const std::string& column : type.columns) {
      if (std::ranges::count(names, column) == 0) Refuse(header.line, fmt::format("the column {} is missing", column));
    }
    // With no fault so far the names are unique, known and complete, so a difference left can only
    // be the order: for columns id,name the header name,id ends here.
    if (Clean() && names != type.columns) {
      Refuse(header.line, fmt::format("the columns go in the row type's order: {}", engine::Join(type.columns, ",")));
    }
  }

  void AddRow(const CsvRecord& record) {
    // The count is checked first because CheckKey reads the first cell and the encoder gets the
    // cells without their column names.
    if (record.cells.size() != type.columns.size()) {
      return Refuse(record.line,
                    fmt::format("{} cells in a row of {} columns", record.cells.size(), type.columns.size()));
    }
    CheckKey(record);
    try {
      // When encodeCells throws, neither line has added anything, so bytes and rows keep
      // describing the same rows. The catch lets the later rows still be checked.
      bytes += type.encodeCells(record.cells);
      rows.push_back(record);
    } catch (const engine::Error& error) {
      Refuse(record.line, error.what());
    }
  }

  bool Clean() const { return faults == 0; }
  const std::string& Bytes() const { return bytes; }
  TableSource Source() && { return {.file = std::move(file), .columns = type.columns, .rows = std::move(rows)}; }

 private:
  // Text keys need only be unique. Numbered keys must also rise: from 1 without gaps, or with gaps
  // when keysMaySkip is set. A first empty cell counts as 0, below the expected 1, and is refused
  // as out of turn. With 1, 2, 5, 6 and no skipping, 5 is refused and 6 passes.
  void CheckKey(const CsvRecord& record) {
    const std::string& cell = record.cells[0];
    if (!type.numberedKeys) {
      const auto [first, isNew] = textKeyLines.emplace(cell, record.line);
      if (!isNew) {
        Refuse(record.line, fmt::format("the key \"{}\" is given twice, first on line {}", cell, first->second));
      }
      return;
    }
    // A key that is no number is reported when the row is encoded.
    const std::optional<std::int64_t> key = engine::Trim(cell).empty() ? 0 : engine::TryParseInt64(cell);
    if (!key) return;
    const auto [first, isNew] = numberedKeyLines.emplace(*key, record.line);
    if (!isNew) {
      Refuse(record.line, fmt::format("the key {} is given twice, first on line {}", *key, first->second));
    } else if (type.keysMaySkip && *key < nextKey) {
      Refuse(record.line,
             fmt::format("the key {} is out of turn: keys rise and this one should be {} or more", *key, nextKey));
    } else if (!type.keysMaySkip && *key != nextKey) {
      Refuse(record.line,
             fmt::format("the key {} is out of turn: keys run 1, 2, 3... and this one should be {}", *key, nextKey));
    }
    // Counting on from the key as written reports a gap once, not on every row after it.
    nextKey = *key + 1;
  }

  void Refuse(int line, std::string_view reason) {
    ++faults;
    stage.Refuse(fmt::format("{}:{}: {}", file, line, reason));
  }

  Stage& stage;
  const game::TableType& type;
  std::string file;
  std::string bytes;
  std::vector<CsvRecord> rows;
  // Each key with the line that first used it; emplace leaves that line in place on a repeat, so
  // the report can name it.
  std::map<std::string, int> textKeyLines;
  std::map<std::int64_t, int> numberedKeyLines;
  std::int64_t nextKey = 1;
  int faults = 0;
};

void CompileTable(Stage& stage, const std::string& source, TableSources& compiled) {
  const std::string file = fmt::format("content/{}", source);
  const std::string name = ResourceName(source);
  const game::TableType* type = game::FindTable(name);
  if (!type) return stage.Refuse(fmt::format("{}:1: there is no table {}: no row type has that name", file, name));

  const std::vector<CsvRecord> records = ParseCsv(stage.ReadSource(source), file);
  if (records.empty()) return stage.Refuse(fmt::format("{}:1: the header row is missing", file));
  TableCompiler table(stage, *type, file);
  table.CheckHeader(records[0]);
  if (!table.Clean()) return;
  for (std::size_t i = 1; i < records.size(); ++i) table.AddRow(records[i]);
  // One refused row keeps the whole table back: nothing is emitted and the checks across tables do
  // not get its rows.
  if (!table.Clean()) return;
  stage.Emit("Tabs", name, table.Bytes());
  compiled.emplace(name, std::move(table).Source());
}

}  // namespace

void CompileTables(Stage& stage) {
  TableSources compiled;
  for (const std::string& source : stage.Sources("tables", ".csv")) {
    stage.Try([&] { CompileTable(stage, source, compiled); });
  }
  // These checks wait for the whole loop because a row can name something in a table compiled
  // later. A table refused above is absent from compiled.
  CheckTableReferences(stage, compiled);
  CheckWaveScripts(stage, compiled);
}

}  // namespace content
