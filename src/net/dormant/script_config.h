// The development folders of a script runtime that the game does not have.
#pragma once

#include <string>

namespace net::dormant {

struct ScriptConfig {
  /// Always empty.
  static inline const std::string ScriptDevelopFilePath;
  /// The generated binding code under the application's data folder.
  std::string ScriptDevelopBindingCodePath() const;
};

}  // namespace net::dormant
