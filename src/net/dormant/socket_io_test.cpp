#include "net/dormant/socket_io_test.h"

#include "engine/core/log.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/loop.h"
#include "net/dormant/socket_io_client.h"

namespace net::dormant {

REGISTER_BEHAVIOUR(SocketIOTest);

void SocketIOTest::OnStart() {
  socketManager = std::make_shared<SocketIOClient>(host, SocketIOClient::Options{});
  socket = socketManager;
  step = engine::loop::AddStep(engine::loop::Phase::Requests, "socket.io test events", [this] { socket->Poll(); });
  socket->Once("connect", [](const auto&) { engine::LogInfo("连接上"); });
  socket->Once("disconnect", [](const auto&) { engine::LogInfo("断开"); });
  // Emitted before the connection is up: it waits for it.
  socket->Emit("chat", {"hello from the client"});
  socket->On("res", [](const SocketIOClient::Args& args) {
    for (const auto& arg : args) engine::LogInfo(arg.kind == SocketIOValue::Kind::Text ? arg.text : arg.Dump());
  });
  socket->Connect();
}

void SocketIOTest::OnDestroy() {
  if (step >= 0) engine::loop::RemoveStep(step);
  step = -1;
}

void SocketIOTest::OnLogin() { engine::LogInfo("登陆成功"); }

}  // namespace net::dormant
