/*
 * Finds the font files at their expected paths or, failing that, by file name under a search
 * folder. Find walks the table once, filling one FontFiles field per row. A file that is not found
 * leaves its field empty and is added to a single problem line, while the search goes on for the
 * rest.
 */
#include "engine/ui/text/font_files.h"

#include <fmt/core.h>

#include <filesystem>

namespace engine::ui {
namespace {

struct Wanted {
  // A pointer to member, so that one loop can fill a different field for each row.
  std::string FontFiles::*field;
  std::string_view path;
  std::string_view package;
};

constexpr Wanted kWanted[] = {
    {&FontFiles::regular, "/usr/share/fonts/truetype/lato/Lato-Regular.ttf", "fonts-lato"},
    {&FontFiles::bold, "/usr/share/fonts/truetype/lato/Lato-Bold.ttf", "fonts-lato"},
    {&FontFiles::black, "/usr/share/fonts/truetype/lato/Lato-Black.ttf", "fonts-lato"},
    {&FontFiles::fallback, "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "fonts-wqy-microhei"},
};

}  // namespace

std::optional<std::string> FindFontFile(std::string_view expected, std::string_view searchRoot) {
  namespace fs = std::filesystem;
  std::error_code failure;
  const fs::path wanted(expected);
  // A hit here wins even when it lies outside searchRoot.
  if (fs::is_regular_file(wanted, failure)) return wanted.string();
  std::optional<std::string> found;
  // The error-code form never throws: an unreadable folder is skipped.
  for (fs::recursive_directory_iterator
           it(fs::path(searchRoot), fs::directory_options::skip_permission_denied, failure),
       end;
       !failure && it != end; it.increment(failure)) {
    if (it->path().filename() == wanted.filename() && it->is_regular_file(failure)) {
      // Directory iteration order is unspecified; keeping the smallest path makes the choice
      // repeatable.
      if (!found || it->path().string() < *found) found = it->path().string();
    }
  }
  return found;
}

FontFiles FontFiles::Find(std::string_view searchRoot) {
  FontFiles files;
  std::string missing, packages;
  for (const Wanted& wanted : kWanted) {
    if (std::optional<std::string> path = FindFontFile(wanted.path, searchRoot)) {
      files.*wanted.field = std::move(*path);
      continue;
    }
    missing += fmt::format("{}{}", missing.empty() ? "" : ", ", std::filesystem::path(wanted.path).filename().string());
    // With Lato Regular and Bold both missing, fonts-lato is still named once.
    if (packages.find(wanted.package) == std::string::npos) {
      packages += fmt::format("{}{}", packages.empty() ? "" : " ", wanted.package);
    }
  }
  if (!missing.empty()) {
    files.problem = fmt::format("cannot find the font files {} under {}: install {}", missing, searchRoot, packages);
  }
  return files;
}

}  // namespace engine::ui
