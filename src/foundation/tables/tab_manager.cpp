/*
 * Loads the tables in two passes over static state: Init gathers the files' bytes in registration
 * order, then Load decodes them in that same order. ThreadLoad ties the passes together and
 * reaches the callback only when both are through.
 */
#include "foundation/tables/tab_manager.h"

#include <fmt/core.h>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "foundation/tables/game_tables.h"

namespace game {

void TabManager::Table::Load() const { type->loadBytes(data); }

void TabManager::ThreadLoad(engine::Action onFinished) {
  OnFinished = std::move(onFinished);
  // A later call replaces the stored callback and runs the new one at once, without reading files.
  if (s_Loaded) return LoadFinish();
  Init();
  curentCount = 0;
  totalCount = static_cast<int>(tables.size());
  engine::LogInfo(fmt::format("{}张表将要加入到内存中", totalCount));
  if (!Load()) return;
  engine::LogInfo(fmt::format("{}  {}", tables.empty() ? "" : tables.back().type->name, tables.size()));
  // Load ends on the last index, 9 for ten tables, so the final count is set here.
  curentCount = totalCount;
  LoadFinish();
}

void TabManager::LoadFinish() {
  // Set before the callback, so code it runs already sees the tables as loaded.
  s_Loaded = true;
  OnFinished();
}

void TabManager::Init() {
  // Drops files left by a failed load, which would otherwise be decoded twice.
  tables.clear();
  for (const TableSlot& slot : GameTables()) {
    std::optional<std::string> data = engine::resources::TryRead("Tabs", slot.name);
    if (!data) {
      engine::LogWarning(fmt::format("table data: {} not exist", slot.name));
      // The table reads as empty, never as rows left from an earlier load.
      slot.clear();
      continue;
    }
    // Points into the registration list, which must not grow while `tables` is in use: a
    // reallocation would leave the pointer dangling.
    tables.push_back({&slot, std::move(*data)});
  }
}

bool TabManager::Load() {
  for (int index = 0; index < static_cast<int>(tables.size()); ++index) {
    const Table& table = tables[index];
    try {
      table.Load();
    } catch (const std::exception& error) {
      engine::ReportError(error.what());
      // No "]" after the name: the text is the game's own.
      engine::ReportError(fmt::format("解析第{1}张表[table: {0} 出错{2},表长度为{3}", table.type->name, curentCount,
                                      error.what(), table.data.size()));
      return false;
    }
    curentCount = index;
  }
  return true;
}

void TabManager::Reset() {
  for (const TableSlot& slot : GameTables()) slot.clear();
  s_Loaded = false;
  tables.clear();
  totalCount = 0;
  curentCount = 0;
  OnFinished = nullptr;
}

}  // namespace game
