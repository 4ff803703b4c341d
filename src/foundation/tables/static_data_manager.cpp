/*
 * Reads table files and splits integer lists leniently: a piece that is no whole number is logged
 * and still takes its place as 0, so the numbers after it keep their positions.
 */
#include "foundation/tables/static_data_manager.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/strings.h"

namespace game {
namespace {

IntList ParsePieces(std::string_view text, char separator, std::string_view badPieceLine) {
  IntList numbers;
  for (const std::string& piece : engine::Split(text, separator)) {
    const std::optional<int> number = engine::TryParseInt(piece);
    // Logs and carries on: split on ',', the text "4,x,6" writes one line and gives {4, 0, 6}.
    if (!number) GameDebug::LogShowy(badPieceLine, LogKind::MainThread);
    numbers.push_back(number.value_or(0));
  }
  return numbers;
}

}  // namespace

std::optional<std::string> StaticDataManager::ReadTabFile(std::string_view name) {
  engine::LogInfo(fmt::format("read: {}", name));
  std::optional<std::string> bytes = engine::resources::TryRead("Tabs", name);
  if (!bytes) engine::ReportError(fmt::format("{} not exist", name));
  return bytes;
}

IntList StaticDataManager::SplitLoggedList(std::string_view text, std::string_view badPieceLine) {
  return ParsePieces(text, '|', badPieceLine);
}

IntLists StaticDataManager::SplitLoggedLists(std::string_view text, std::string_view badPieceLine) {
  IntLists groups;
  // Each group becomes its own list, so "1,2|x" gives {{1, 2}, {0}}.
  for (const std::string& group : engine::Split(text, '|')) groups.push_back(ParsePieces(group, ',', badPieceLine));
  return groups;
}

}  // namespace game
