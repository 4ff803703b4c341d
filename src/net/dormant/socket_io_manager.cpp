/*
 * Owns the scene's socket.io client and its packet handlers, and polls the client from a step of
 * the engine's loop. InitSocketIO stores the server's data and connects; ReConnectServer uses the
 * same data again for a new client.
 */
#include "net/dormant/socket_io_manager.h"

#include <fmt/core.h>

#include "engine/scene/behaviour_type.h"
#include "engine/scene/loop.h"
#include "engine/scene/object.h"

namespace net::dormant {

REGISTER_BEHAVIOUR(SocketIOManager);

void SocketIOManager::OnCreate() {
  // One per scene: a second one removes itself.
  if (Instance && Instance.Get() != this) {
    object().Destroy();
    // Leaves before a step is added, so the duplicate never polls.
    return;
  }
  Instance = this;
  step = engine::loop::AddStep(engine::loop::Phase::Requests, "socket.io events", [this] {
    if (socketManager) socketManager->Poll();
    // Both pointers may hold the same client, which is then polled once per step.
    if (socket && socket != socketManager) socket->Poll();
  });
}

void SocketIOManager::OnDestroy() {
  if (step >= 0) engine::loop::RemoveStep(step);
  step = -1;
}

void SocketIOManager::InitSocketIO(GameServerConnectInfo info) {
  gameServerConnectInfo = std::move(info);
  InitSocket();
}

void SocketIOManager::InitSocket() {
  SocketIOClient::Options options{
      .query = {{"token", gameServerConnectInfo.token}, {"game", gameServerConnectInfo.gameKind}}};
  socketManager = std::make_shared<SocketIOClient>(fmt::format("http://{}:{}/socket.io/", host, port), options);
  if (!socket) socket = socketManager;
  if (!socketIOEvents) {
    socketIOEvents = std::make_unique<SocketIOEvents>();
    socketIOEvents->InitSocketEvent(*socket);
  }
  socketManager->Connect();
}

void SocketIOManager::ReConnectServer() {
  // The caller's connect action goes on to the new socket's handlers.
  std::function<void()> connectAction = socketIOEvents ? std::move(socketIOEvents->ConnectAction) : nullptr;
  // InitSocket fills `socket` and the handlers only when they are empty, so both are cleared to
  // bind them to the new client.
  socket.reset();
  socketIOEvents.reset();
  InitSocket();
  // Still in time after the connect call, since the client's handlers wait for Poll.
  socketIOEvents->ConnectAction = std::move(connectAction);
}

void SocketIOManager::SendMsg(const std::string& eventName, SocketIOClient::EventHandler callback,
                              SocketIOClient::Args args) {
  if (!socket) engine::Fail("a socket.io message {} before the socket is made", eventName);
  socket->Emit(eventName, std::move(args));
  socket->Once(eventName, std::move(callback));
}

}  // namespace net::dormant
