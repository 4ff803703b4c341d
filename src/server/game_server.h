// The local game server on loopback: inside the game's process on a free port by default, or alone as
// `hordefall-server`. It answers on threads of its own; the game's frame never waits for it.
#pragma once

#include <memory>
#include <string>

#include "server/server_settings.h"

namespace server {

class GameServer {
 public:
  /// Null when it cannot start: a taken port, a folder in use, a damaged database, a full disk. `error` is then one
  /// line that says what to do.
  static std::unique_ptr<GameServer> Start(const ServerSettings& settings, std::string& error);
  /// Finishes the requests under way, then stops.
  ~GameServer();

  int Port() const;
  /// "http://127.0.0.1:PORT", for the client's settings.
  std::string BaseUrl() const;

  struct Parts;

 private:
  GameServer() = default;
  std::unique_ptr<Parts> parts;
};

}  // namespace server
