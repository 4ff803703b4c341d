// The rows of the compiled table sources, cell by cell as written, kept for the checks that span tables.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/tables/csv.h"

namespace content {

struct TableSource {
  /// "content/tables/static_x.csv".
  std::string file;
  std::vector<std::string> columns;
  /// Only the rows that compiled.
  std::vector<CsvRecord> rows;

  /// -1 for a column the table lacks.
  int ColumnIndex(std::string_view column) const;
  /// The cell as written; empty for a column the table lacks.
  const std::string& Cell(const CsvRecord& row, std::string_view column) const;
};

/// Every run of digits in a text, as the game reads its wave scripts' id lists: "3|5, 7" gives 3, 5 and 7.
std::vector<std::string> DigitRuns(std::string_view text);

using TableSources = std::map<std::string, TableSource, std::less<>>;

class Stage;

/// Refuses a row that names what no other table holds: a missing reward group, language key, weapon row,
/// mission, skill, monster and the like.
void CheckTableReferences(Stage& stage, const TableSources& tables);
/// Refuses a wave script or boss-rush line-up that a battle could not play to its end.
void CheckWaveScripts(Stage& stage, const TableSources& tables);

}  // namespace content
