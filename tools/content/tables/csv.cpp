/*
 * Splits a text into records in one forward pass, with a single position and line count shared by
 * all the reading steps. Each record is read cell by cell while commas follow, then its line end
 * is stepped over. A broken quote throws at once, so the caller gets either all the records or
 * none.
 */
#include "content/tables/csv.h"

#include <fmt/core.h>

#include "engine/core/node.h"

namespace content {
namespace {

constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";

class CsvReader {
 public:
  CsvReader(std::string_view text, std::string_view file) : text(text), file(file) {
    if (text.starts_with(kByteOrderMark)) at = kByteOrderMark.size();
  }

  std::vector<CsvRecord> ReadAll() {
    std::vector<CsvRecord> records;
    while (at < text.size()) {
      // The line is taken before the cells are read, since a quoted cell with line breaks moves
      // the count on.
      CsvRecord record{.line = line};
      do {
        record.cells.push_back(ReadCell());
      } while (Skip(','));
      EndLine();
      // A lone empty cell is a blank line, even when written as two quotes; a line holding just a
      // comma gives two empty cells and is kept.
      const bool blank = record.cells.size() == 1 && record.cells[0].empty();
      if (!blank) records.push_back(std::move(record));
    }
    return records;
  }

 private:
  std::string ReadCell() { return Peek() == '"' ? ReadQuoted() : ReadPlain(); }

  std::string ReadPlain() {
    const std::size_t begin = at;
    while (at < text.size() && !IsCellEnd(text[at])) {
      if (text[at] == '"') Refuse(line, "a quote inside a cell that does not start with one");
      ++at;
    }
    return std::string(text.substr(begin, at - begin));
  }

  std::string ReadQuoted() {
    const int opened = line;
    std::string cell;
    for (++at;; ++at) {
      if (at >= text.size()) Refuse(opened, "a quoted cell is not closed");
      const char c = text[at];
      // Past the end Peek gives a null character, so a quote that is the last byte still closes
      // the cell.
      if (c == '"' && Peek(1) != '"') break;
      // A doubled quote stands for one.
      if (c == '"') ++at;
      if (c == '\n') ++line;
      cell += c;
    }
    ++at;
    if (at < text.size() && !IsCellEnd(text[at])) Refuse(line, "text after a closing quote");
    return cell;
  }

  void EndLine() {
    Skip('\r');
    if (Skip('\n')) ++line;
  }

  char Peek(std::size_t ahead = 0) const { return at + ahead < text.size() ? text[at + ahead] : '\0'; }

  /// Steps over `c` when it comes next.
  bool Skip(char c) {
    if (Peek() != c) return false;
    ++at;
    return true;
  }

  static bool IsCellEnd(char c) { return c == ',' || c == '\n' || c == '\r'; }

  [[noreturn]] void Refuse(int where, std::string_view reason) const {
    throw engine::ContentError(fmt::format("{}:{}: {}", file, where, reason));
  }

  std::string_view text;
  std::string_view file;
  std::size_t at = 0;
  int line = 1;
};

}  // namespace

std::vector<CsvRecord> ParseCsv(std::string_view text, std::string_view file) {
  return CsvReader(text, file).ReadAll();
}

}  // namespace content
