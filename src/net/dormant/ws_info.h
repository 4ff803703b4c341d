// The address and credentials of a WebSocket game server; nothing sets them yet.
#pragma once

#include <string>

namespace net::dormant {

struct WsInfo {
  std::string Url;
  /// Never logged.
  std::string Token;
  std::string UID;
};

}  // namespace net::dormant
