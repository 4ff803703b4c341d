// A socket.io client (protocol 5 over Engine.IO 4, WebSocket transport) on the root namespace. The link runs on a
// thread of its own; every handler runs on the thread that calls `Poll`, which for the game is the main thread.
// A server that stops pinging for longer than the handshake allows is taken for gone.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "net/dormant/socket_io_packet.h"

namespace net::dormant {

class SocketIOClient {
 public:
  using Args = std::vector<SocketIOValue>;
  using EventHandler = std::function<void(const Args&)>;
  using PacketHandler = std::function<void(const SocketIOPacket&)>;
  /// Answers an event that asks for an acknowledgement: the acknowledgement's arguments.
  using AskHandler = std::function<Args(const Args&)>;

  /// A link error's text: the server could not be reached or the stream ended without a goodbye.
  static constexpr std::string_view kStreamClosed = "TCP Stream closed";

  struct Options {
    /// Extra query parameters of the handshake, in order. Values are percent-encoded and never logged.
    std::vector<std::pair<std::string, std::string>> query;
    /// The server's longest message this client accepts, in bytes.
    std::size_t maxMessageBytes = 1 << 20;
    /// Milliseconds of a steady clock, for the server's ping deadline; read on the link's thread and in `Poll`.
    /// Empty for the system's.
    std::function<std::int64_t()> clock;
  };

  /// `url` names the server: "http://host:port/socket.io/".
  SocketIOClient(std::string url, Options options);
  ~SocketIOClient();
  SocketIOClient(const SocketIOClient&) = delete;
  SocketIOClient& operator=(const SocketIOClient&) = delete;

  void Connect();
  /// Says goodbye to the server and closes the link.
  void Disconnect();
  bool Connected() const { return connected; }

  /// Emits an event; emits made before the connection is up wait for it. With `ack`, the server's
  /// acknowledgement runs it with its arguments.
  void Emit(const std::string& event, Args args = {}, EventHandler ack = {});

  /// Handlers of an incoming event, for every one or for the next one only. "connect", "disconnect", "error" and
  /// "ping" (the server's heartbeat) name the link's own events.
  void On(const std::string& event, EventHandler handler);
  void Once(const std::string& event, EventHandler handler);
  /// The one answer to an event that asks for an acknowledgement; it replaces an earlier one. An asking event with
  /// no answer is acknowledged with no arguments, so that the server never waits on it.
  void Answer(const std::string& event, AskHandler handler);
  /// Handlers of every incoming packet of one type; "connect error" also takes the link's own errors.
  void OnPacket(SocketIOPacketType type, PacketHandler handler, bool once = false);

  /// Runs what has arrived since the last call, then drops a link whose server has gone silent; returns how many
  /// deliveries ran.
  int Poll();
  /// Waits, at most `patience`, until something is there for `Poll`.
  bool WaitForWork(std::chrono::milliseconds patience);

 private:
  struct Link;

  void Deliver(std::function<void()> delivery);
  void Receive(const SocketIOPacket& packet);
  void Raise(const std::string& event, const Args& args);
  void RaisePacket(const SocketIOPacket& packet);
  void Send(const SocketIOPacket& packet);
  void Acknowledge(const SocketIOPacket& asking, const Args& args);
  void CheckSilence();
  void Lost(const std::string& reason, const std::string& disconnectReason = "transport close");
  void Disconnected(const std::string& reason);

  std::string url;
  Options options;
  std::unique_ptr<Link> link;

  // Touched on the polling thread only.
  struct Listener {
    EventHandler handler;
    bool once = false;
  };
  std::map<std::string, std::vector<Listener>> listeners;
  std::map<std::string, AskHandler> answers;
  std::map<SocketIOPacketType, std::vector<std::pair<PacketHandler, bool>>> packetListeners;
  std::map<std::int64_t, EventHandler> acks;
  std::int64_t nextAckId = 0;
  std::vector<SocketIOPacket> buffered;
  bool connected = false;
  /// The link is lost or closed: nothing more is raised of it.
  bool ended = false;

  std::mutex deliveryMutex;
  std::condition_variable delivered;
  std::deque<std::function<void()>> deliveries;
};

}  // namespace net::dormant
