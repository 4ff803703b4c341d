// A scene component that tries the socket.io channel by hand: it connects to `host`, says something on "chat" and
// logs what comes back on "res".
#pragma once

#include <memory>
#include <string>

#include "engine/core/fields.h"
#include "engine/scene/behaviour.h"

namespace net::dormant {

class SocketIOClient;

class SocketIOTest : public engine::Behaviour {
 public:
  /// The server's socket.io address: "http://host:port/socket.io/".
  std::string host = "http://127.0.0.1:7001/socket.io/";
  FIELDS(host)

  /// The login answer's handler; nothing binds it yet.
  static void OnLogin();

  const std::shared_ptr<SocketIOClient>& Socket() const { return socket; }

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<SocketIOClient> socketManager;
  std::shared_ptr<SocketIOClient> socket;
  int step = -1;
};

}  // namespace net::dormant
