// The socket.io packet layer (protocol 5): packets to and from the text and binary messages of an Engine.IO link,
// with binary data moved out into attachments and back.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "net/dormant/socket_io_value.h"

namespace net::dormant {

enum class SocketIOPacketType : std::uint8_t {
  Connect = 0,
  Disconnect = 1,
  Event = 2,
  Ack = 3,
  ConnectError = 4,
  BinaryEvent = 5,
  BinaryAck = 6,
};

/// A message from the server that is no socket.io packet.
class SocketIOPacketError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct SocketIOPacket {
  SocketIOPacketType type = SocketIOPacketType::Event;
  std::string nsp = "/";
  /// Asks for an acknowledgement, or answers the request of that id.
  std::optional<std::int64_t> id;
  /// An event's name and arguments, an ack's arguments, or the one payload of a connect or connect error.
  std::vector<SocketIOValue> data;
  /// An event's name: its first datum.
  std::string EventName() const;

  /// The text message and then the binary attachments. Binary data makes an event or ack a binary one.
  std::vector<std::string> Encode() const;
};

/// Gathers a packet and its attachments from the messages of one link.
class SocketIOPacketDecoder {
 public:
  /// At most this many attachments to one packet.
  static constexpr int kMaxAttachments = 256;

  /// The text of an Engine.IO message (after its type digit). A binary packet waits for its attachments.
  std::optional<SocketIOPacket> AddText(std::string_view text);
  std::optional<SocketIOPacket> AddBinary(std::string bytes);

 private:
  std::optional<SocketIOPacket> Complete();

  std::optional<SocketIOPacket> waiting;
  int expected = 0;
  std::vector<std::string> attachments;
};

}  // namespace net::dormant
