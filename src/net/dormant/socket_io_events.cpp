/*
 * Hooks log handlers onto a client's packet types. ConnectAction is looked up when the connect
 * packet arrives, not when the handlers are added, so it may be set after InitSocketEvent. The
 * connect handler captures this object, which must therefore live until that packet has been
 * handled.
 */
#include "net/dormant/socket_io_events.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "net/dormant/socket_io_client.h"

namespace net::dormant {

namespace {
const char* const kCannotConnect = "无法连接服务器";
}

void SocketIOEvents::InitSocketEvent(SocketIOClient& socket) {
  using Type = SocketIOPacketType;
  socket.OnPacket(
      Type::Connect,
      [this](const SocketIOPacket&) {
        if (ConnectAction) ConnectAction();
        engine::LogInfo("OnSystemEvent_Connect");
      },
      true);
  socket.OnPacket(
      Type::Disconnect, [](const SocketIOPacket&) { engine::LogInfo("OnSystemEvent_Disconnect"); }, true);
  socket.OnPacket(Type::ConnectError, [](const SocketIOPacket& packet) {
    for (const auto& arg : packet.data) {
      // Text is taken as it is; other kinds are dumped, so that the search below has a string for
      // each argument.
      const std::string text = arg.kind == SocketIOValue::Kind::Text ? arg.text : arg.Dump();
      // Matches the client's own link errors, such as "TCP Stream closed: the stream ended".
      if (text.find(SocketIOClient::kStreamClosed) != std::string::npos)
        engine::Log(engine::LogLevel::Error, kCannotConnect);
      engine::LogInfo(fmt::format("OnSystemEvent_Error：{}", text));
    }
  });
  socket.OnPacket(Type::Event, [](const SocketIOPacket& packet) {
    // Skips the name in the first element, so ["Res", 1] logs Res and [1].
    engine::LogInfo(fmt::format("OnSystemEvent_Event: {} {}", packet.EventName(),
                                SocketIOValue::Array({packet.data.begin() + 1, packet.data.end()}).Dump()));
  });
  socket.OnPacket(Type::Ack, [](const SocketIOPacket&) { engine::LogInfo("OnSystemEvent_Ack"); });
  socket.OnPacket(Type::BinaryAck, [](const SocketIOPacket&) { engine::LogInfo("OnSystemEvent_BinaryAck"); });
  socket.OnPacket(Type::BinaryEvent, [](const SocketIOPacket&) { engine::LogInfo("OnSystemEvent_BinaryEvent"); });
}

void SocketIOEvents::OnCustumEvent_Res(const std::vector<SocketIOValue>&) {
  engine::LogInfo("OnCustumEvent_Res 自定义事件捕获到 Res");
}

}  // namespace net::dormant
