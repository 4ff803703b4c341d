/*
 * Finds content files by kind and name. `Mount` fills the table from the manifests in a folder,
 * and the lookups and reads go through `FindFile`. File contents are not kept here: each read goes
 * to disk.
 */
#include "engine/core/resources.h"

#include <filesystem>
#include <map>

#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/strings.h"

namespace engine::resources {
namespace {

namespace fs = std::filesystem;

using Files = std::map<std::string, std::string, std::less<>>;
std::map<std::string, Files, std::less<>> filesByKind;
int mounts = 0;

// The pointer is good until the next `Mount`, which clears the table.
const std::string* FindFile(std::string_view kind, std::string_view name) {
  const auto files = filesByKind.find(kind);
  if (files == filesByKind.end()) return nullptr;
  const auto file = files->second.find(name);
  return file == files->second.end() ? nullptr : &file->second;
}

}  // namespace

// Drops the program's name and then its folder: /opt/game/bin/run gives /opt/game/content.
std::string DefaultFolder() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "content"; }

bool Mount(const std::string& folder) {
  filesByKind.clear();
  // Counted even when the mount finds nothing, because the old table is gone either way and
  // `LoadDocument` must notice.
  ++mounts;
  std::error_code missingFolder;
  // With an error code, a missing folder gives an empty loop instead of an exception, and `Mount`
  // returns false.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, missingFolder)) {
    const fs::path& manifest = entry.path();
    if (manifest.extension() != ".manifest") continue;
    for (const std::string& line : Split(ReadFile(manifest), '\n')) {
      const std::vector<std::string> cells = Split(line, '\t');
      // The cells are kind, name and a path relative to the folder. Lines with another number of
      // cells are skipped, and a repeated kind and name replaces the earlier path.
      if (cells.size() == 3) filesByKind[cells[0]][cells[1]] = folder + "/" + cells[2];
    }
  }
  return !filesByKind.empty();
}

int MountCount() { return mounts; }

bool Has(std::string_view kind, std::string_view name) { return FindFile(kind, name) != nullptr; }

std::vector<std::string> Names(std::string_view kind) {
  std::vector<std::string> names;
  if (const auto files = filesByKind.find(kind); files != filesByKind.end()) {
    // Sorted by name, as the map keeps them.
    for (const auto& [name, file] : files->second) names.push_back(name);
  }
  return names;
}

std::optional<std::string> TryRead(std::string_view kind, std::string_view name) {
  const std::string* file = FindFile(kind, name);
  // A listed file may still be unreadable, since `Mount` does not look at the files themselves;
  // that also gives nothing.
  return file ? TryReadFile(*file) : std::nullopt;
}

std::string Read(std::string_view kind, std::string_view name) {
  const std::string* file = FindFile(kind, name);
  if (!file) Fail("there is no {} \"{}\"", kind, name);
  return ReadFile(*file);
}

}  // namespace engine::resources
