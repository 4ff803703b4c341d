// The socket.io channel's handlers of the packet types: they log what arrives, and tell the player's log when the
// server cannot be reached.
#pragma once

#include <functional>

#include "net/dormant/socket_io_value.h"

namespace net::dormant {

class SocketIOClient;

class SocketIOEvents {
 public:
  /// Runs on each connect, before the connect is logged.
  std::function<void()> ConnectAction;

  /// Connect and disconnect once; error, event, ack, binary ack and binary event every time.
  void InitSocketEvent(SocketIOClient& socket);

  /// The custom "Res" event's handler; nothing binds it yet.
  static void OnCustumEvent_Res(const std::vector<SocketIOValue>& args);
};

}  // namespace net::dormant
