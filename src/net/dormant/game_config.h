// The server-side settings of the client that no code of the game reads: test and development switches, a local
// development server and an optional configuration file in the data folder.
#pragma once

#include <optional>
#include <string>

#include "net/dormant/location_info.h"
#include "net/dormant/script_config.h"
#include "net/dormant/url_config.h"
#include "net/dormant/ws_info.h"

namespace net::dormant {

class GameConfig {
 public:
  static inline bool IsTestMode = false;
  /// A development server on the local network.
  static constexpr const char* LocalUrl = "http://127.0.0.1:8891";
  static inline WsInfo WSInfo;
  static constexpr bool DevelopMode = false;
  static constexpr bool CloudCheck = false;
  /// Nothing sets them.
  static const std::optional<UrlConfig>& GameUrlConfig() { return gameUrlConfig; }
  static const std::optional<ScriptConfig>& GameScriptConfig() { return gameScriptConfig; }

  /// The application's data folder, set by whoever starts the server side.
  static inline std::string dataFolder;
  static std::string gameConfigPath() { return dataFolder + "/Resources/GameConfig.txt"; }
  static bool isExistConfig();

 private:
  static inline std::optional<UrlConfig> gameUrlConfig;
  static inline std::optional<ScriptConfig> gameScriptConfig;
  static inline LocationInfo locationInfo;
};

}  // namespace net::dormant
