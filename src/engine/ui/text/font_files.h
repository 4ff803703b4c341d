// Where the game's font files are. Debian puts them at fixed paths; another layout of /usr/share/fonts is searched,
// so that a moved package still works, and a missing one is named with the package that brings it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::ui {

inline constexpr std::string_view kFontFolder = "/usr/share/fonts";

/// `expected` if that file is there, else the first file of the same name under `searchRoot`, in path order.
std::optional<std::string> FindFontFile(std::string_view expected, std::string_view searchRoot);

struct FontFiles {
  // Empty when missing.
  std::string regular;
  std::string bold;
  std::string black;
  /// Chinese, and whatever Lato lacks.
  std::string fallback;
  /// Empty, or one line naming each missing file and the package to install.
  std::string problem;

  static FontFiles Find(std::string_view searchRoot = kFontFolder);
};

}  // namespace engine::ui
