/*
 * Gives a test a private temporary folder with sources under content and results under output, and
 * removes it afterwards. Write and WriteTable fill the sources, Run compiles them with a fresh
 * Stage and returns its faults, and Output and Manifest read back what that run wrote. They share
 * nothing but root, so files stay between runs of one test until it deletes them.
 */
#include "tools/content/stage_fixture.h"

#include <unistd.h>

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "foundation/tables/table_registry.h"

namespace content {

namespace fs = std::filesystem;

StageFixture::StageFixture() {
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  // The process id keeps apart test processes that run at the same time.
  std::string folder = fmt::format("hordefall-{}-{}-{}", test->test_suite_name(), test->name(), getpid());
  // Parameterized tests have slashes in their names, which would otherwise make nested folders.
  std::ranges::replace(folder, '/', '_');
  root = fs::temp_directory_path() / folder;
  fs::remove_all(root);
}

StageFixture::~StageFixture() { fs::remove_all(root); }

void StageFixture::WriteTable(std::string_view name,
                              const std::vector<std::map<std::string, std::string>>& rows) const {
  // The name must belong to a registered table, as the result is dereferenced unchecked.
  const game::TableType& type = *game::FindTable(name);
  std::string text = engine::Join(type.columns, ",") + "\n";
  for (const auto& cells : rows) {
    std::vector<std::string> line;
    // Cells are written unquoted, so values must hold no comma, quote or line break. A key that is
    // no column is dropped silently.
    for (const std::string& column : type.columns) line.push_back(cells.contains(column) ? cells.at(column) : "");
    text += engine::Join(line, ",") + "\n";
  }
  Write(fmt::format("tables/{}.csv", name), text);
}

void StageFixture::Write(std::string_view source, std::string_view text) const {
  engine::WriteFile(root / "content" / source, text, /*shared=*/true);
}

std::vector<std::string> StageFixture::Run(std::string_view name, void (*compile)(Stage&)) const {
  Stage stage(std::string(name), root / "content", root / "output");
  stage.Try([&] { compile(stage); });
  stage.Finish();
  return stage.Faults();
}

std::string StageFixture::Output(std::string_view kind, std::string_view name) const {
  return engine::ReadFile(root / "output" / kind / fmt::format("{}.bin", name));
}

std::string StageFixture::Manifest(std::string_view stage) const {
  return engine::ReadFile(root / "output" / fmt::format("{}.manifest", stage));
}

}  // namespace content
