// The socket.io channel to a game server, beside the HTTP link and unused by the game: one per scene, delivering
// its events on the main thread in the frame's request phase.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "net/dormant/game_server_connect_info.h"
#include "net/dormant/socket_io_client.h"
#include "net/dormant/socket_io_events.h"

namespace net::dormant {

class SocketIOManager : public engine::Behaviour {
 public:
  static inline engine::Ref<SocketIOManager> Instance;

  /// Not read.
  std::string GameServerUrl;
  std::string GameServerFolder;
  /// The server's address; the scheme and path are fixed.
  std::string host = "127.0.0.1";
  int port = 7001;
  FIELDS(GameServerUrl, GameServerFolder, host, port)

  GameServerConnectInfo gameServerConnectInfo;

  /// Keeps the settings and connects.
  void InitSocketIO(GameServerConnectInfo info);
  /// A new client for the server. The first call's socket and its handlers stay in place.
  void InitSocket();
  /// A new client, and the socket and its handlers, with their connect action, move to it.
  void ReConnectServer();
  /// Emits the event, then takes the next incoming event of the same name as the reply.
  void SendMsg(const std::string& eventName, SocketIOClient::EventHandler callback, SocketIOClient::Args args = {});

  const std::shared_ptr<SocketIOClient>& SocketManager() const { return socketManager; }
  const std::shared_ptr<SocketIOClient>& Socket() const { return socket; }
  SocketIOEvents* GetSocketIOEvents() const { return socketIOEvents.get(); }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  std::unique_ptr<SocketIOEvents> socketIOEvents;
  std::shared_ptr<SocketIOClient> socketManager;
  std::shared_ptr<SocketIOClient> socket;
  int step = -1;
};

}  // namespace net::dormant
