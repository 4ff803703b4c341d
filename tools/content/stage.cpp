/*
 * Resolves a stage's source and output paths, and gathers manifest lines and faults in memory
 * until the end. Emit and Keep append to the manifest text, and Refuse appends to the fault list.
 * Finish looks at that list to decide whether the manifest is written or removed, so these calls
 * must come before it.
 */
#include "content/stage.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/files.h"

namespace content {

namespace fs = std::filesystem;

Stage::Stage(std::string name, std::string sourceFolder, std::string outputFolder)
    : name(std::move(name)), sourceFolder(std::move(sourceFolder)), outputFolder(std::move(outputFolder)) {}

std::vector<std::string> Stage::Sources(std::string_view folder, std::string_view extension) const {
  std::vector<std::string> sources;
  std::error_code missingFolder;
  // With the error code, a folder that cannot be opened gives an end iterator, so the result is
  // empty instead of a throw.
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(SourcePath(folder), missingFolder)) {
    const fs::path& file = entry.path();
    if (file.extension() == extension) sources.push_back(file.lexically_relative(sourceFolder));
  }
  std::ranges::sort(sources);
  return sources;
}

std::string Stage::SourcePath(std::string_view source) const { return fs::path(sourceFolder) / source; }

std::string Stage::ReadSource(std::string_view source) const { return engine::ReadFile(SourcePath(source)); }

std::string Stage::OutputPath(std::string_view kind, std::string_view resource) const {
  return fmt::format("{}/{}/{}.bin", outputFolder, kind, resource);
}

void Stage::Emit(std::string_view kind, std::string_view resource, std::string_view bytes) {
  const std::string path = OutputPath(kind, resource);
  // A file that already holds these bytes is not rewritten, but it is still listed.
  if (engine::TryReadFile(path) != bytes) engine::WriteFile(path, bytes, /*shared=*/true);
  Keep(kind, resource);
}

void Stage::Keep(std::string_view kind, std::string_view resource) {
  manifest += fmt::format("{0}\t{1}\t{0}/{1}.bin\n", kind, resource);
}

void Stage::WriteManifest() const { engine::WriteFile(ManifestPath(), manifest, /*shared=*/true); }

void Stage::Refuse(std::string fault) {
  if (std::ranges::find(faults, fault) == faults.end()) faults.push_back(std::move(fault));
}

bool Stage::Finish() const {
  if (faults.empty()) {
    WriteManifest();
  } else {
    fs::remove(ManifestPath());
  }
  return faults.empty();
}

std::string Stage::ManifestPath() const { return fmt::format("{}/{}.manifest", outputFolder, name); }

std::string ResourceName(std::string_view source) {
  // Without a slash `find` gives npos, and npos + 1 wraps to 0, so nothing is cut.
  source.remove_prefix(source.find('/') + 1);
  return std::string(source.substr(0, source.rfind('.')));
}

}  // namespace content
