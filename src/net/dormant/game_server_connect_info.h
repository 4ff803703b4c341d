// What the socket.io channel needs to join a game: the caller's access token and the kind of game.
#pragma once

#include <string>

#include "engine/core/fields.h"

namespace net::dormant {

struct GameServerConnectInfo {
  /// Not read: the host is a setting of the manager.
  std::string gameServer;
  /// Sent in the handshake's query; never logged.
  std::string token;
  std::string gameKind;
  FIELDS(gameServer, token, gameKind)
};

}  // namespace net::dormant
