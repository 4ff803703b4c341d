// The development folders of a script runtime that the game does not have.
#pragma once

#include <string>

namespace net::dormant {

struct ScriptConfig {
  /// Always empty.
  static inline const std::string ScriptDevelopFilePath;
  /// The data folder's generated binding code.
  std::string ScriptDevelopBindingCodePath;
};

}  // namespace net::dormant
