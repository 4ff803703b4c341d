/*
 * Gives each test a resource folder of its own and runs the table loader on it. Put writes a file
 * and notes its name, Mount writes the manifest from the noted names, and Load runs the loader, so
 * a name added or removed counts only after the next Mount.
 */
#include "foundation/table_files.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>

#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/resources.h"
#include "foundation/tables/tab_manager.h"

namespace game::testing {

TableFilesTest::TableFilesTest() {
  static int made = 0;
  // The process id and the counter keep parallel runs and successive tests apart.
  folder = std::filesystem::temp_directory_path() / fmt::format("hordefall-tables-{}-{}", getpid(), ++made);
  std::filesystem::create_directories(folder / "Tabs");
  TabManager::Reset();
  engine::TakeErrors();
  Mount();
}

TableFilesTest::~TableFilesTest() {
  TabManager::Reset();
  std::filesystem::remove_all(folder);
  // Goes back to the default resources, since the mounted folder is gone.
  engine::resources::Mount();
}

void TableFilesTest::Put(std::string_view table, std::string_view bytes) {
  engine::WriteFile((folder / "Tabs" / table).string(), bytes);
  if (std::ranges::find(written, table) == written.end()) written.emplace_back(table);
}

// Drops only the name; the file stays on disk but gets no manifest line.
void TableFilesTest::Remove(std::string_view table) { std::erase(written, std::string(table)); }

void TableFilesTest::Mount() const {
  std::string manifest;
  for (const std::string& table : written) manifest += fmt::format("Tabs\t{}\tTabs/{}\n", table, table);
  engine::WriteFile((folder / "tables.manifest").string(), manifest);
  engine::resources::Mount(folder.string());
}

TableFilesTest::Run TableFilesTest::Load() {
  Run run;
  TabManager::ThreadLoad(engine::Action::Unowned([&run] { run.finished = true; }));
  run.errors = engine::TakeErrors();
  return run;
}

}  // namespace game::testing
