// What the local server is started with, by the game in its own process or by `hordefall-server`.
#pragma once

#include <cstddef>
#include <string>

#include "server/answer_codes.h"

namespace server {

inline constexpr int kDefaultPort = 8891;

struct ServerSettings {
  /// The player's data folder; the server keeps its database there and locks the folder.
  std::string dataFolder;
  /// On loopback; 0 takes a free port.
  int port = kDefaultPort;
  /// The header code of a successful answer; the client is given the same.
  int successCode = kSuccessCode;
  /// A longer request body is refused.
  std::size_t maxBodyBytes = 64 * 1024;
  /// What the version check answers: the newest version, 1 forced or 2 offered, and its language key.
  std::string newestVersion;
  int versionType = 2;
  std::string versionDesc;
};

}  // namespace server
