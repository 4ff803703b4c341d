/*
 * Holds the byte-level half of the table format, and the strict list splitting that throws where
 * the game's own loader logs and reads 0. Writing and reading mirror each other, lowest byte
 * first.
 */
#include "foundation/tables/table_codec.h"

#include "engine/core/strings.h"

namespace game {
namespace {

int ParseListNumber(std::string_view piece, std::string_view text) {
  if (const std::optional<int> number = engine::TryParseInt(piece)) return *number;
  engine::Fail("\"{}\" is not a list of whole numbers", text);
}

}  // namespace

IntList SplitIntList(std::string_view text) {
  IntList numbers;
  if (text.empty()) return numbers;
  for (const std::string& piece : engine::Split(text, '|')) numbers.push_back(ParseListNumber(piece, text));
  return numbers;
}

IntLists SplitIntLists(std::string_view text) {
  IntLists groups;
  if (text.empty()) return groups;
  for (const std::string& group : engine::Split(text, '|')) {
    IntList& numbers = groups.emplace_back();
    // The list was already added, so an empty group keeps its place: "1||2" gives {{1}, {}, {2}}.
    if (group.empty()) continue;
    for (const std::string& piece : engine::Split(group, ',')) numbers.push_back(ParseListNumber(piece, text));
  }
  return groups;
}

void AppendTableBits(std::uint64_t bits, std::size_t size, std::string& out) {
  // The value 0x1234 in two bytes is written as 34 12.
  for (std::size_t i = 0; i < size; ++i, bits >>= 8) out += static_cast<char>(bits & 0xff);
}

void AppendTableText(std::string_view text, std::string& out) {
  // Checked before anything is written, since a length of 65,536 would wrap to 0 in two bytes.
  if (text.size() > kMaxTableText) engine::Fail("a text of {} bytes is longer than {}", text.size(), kMaxTableText);
  AppendTableBits(text.size(), 2, out);
  out += text;
}

std::uint64_t TableReader::ReadBits(std::size_t size) {
  const std::string_view bytes = Take(size);
  std::uint64_t bits = 0;
  // Goes from the last byte to the first, so 34 12 becomes 0x1234 again.
  for (std::size_t i = size; i-- > 0;) bits = bits << 8 | static_cast<unsigned char>(bytes[i]);
  return bits;
}

std::string_view TableReader::Take(std::size_t size) {
  if (size > rest.size()) engine::Fail("the file ends {} bytes short", size - rest.size());
  // A view into the file's bytes, not a copy, so it is valid only while those live.
  const std::string_view taken = rest.substr(0, size);
  rest.remove_prefix(size);
  return taken;
}

}  // namespace game
