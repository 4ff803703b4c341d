// Reads comma-separated sources. A quoted cell may hold commas, line breaks and doubled quotes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace content {

struct CsvRecord {
  /// Where the record starts, from 1.
  int line = 0;
  std::vector<std::string> cells;
};

/// Skips blank lines and a leading byte-order mark. Throws a content error, "file:line: reason", for a broken quote.
std::vector<CsvRecord> ParseCsv(std::string_view text, std::string_view file);

}  // namespace content
