// Builds client packets around protocol-buffer messages and dispatches server packets: answers to their waiting
// request, pushed events to their route's handler, error codes to theirs. Safe to use from several threads;
// callbacks run on the thread that hands in the packet.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace google::protobuf {
class Message;
}

namespace net::dormant {

class ProtobufPacketHelper {
 public:
  using Message = google::protobuf::Message;
  /// A message type's default instance, which parses bodies into new messages of its type.
  using MessageParser = const Message*;
  using MessageAction = std::function<void(const Message&)>;
  using ErrorAction = std::function<void(std::int16_t code, const std::string& body)>;

  static std::int16_t createMessageId();

  void RegisterDefaultErrorHandler(std::function<void(std::int16_t)> action);
  void RegisterErrorHandler(std::int16_t code, ErrorAction action);
  /// Sets the route's parser and its handler of pushed events.
  void RegisterEventHandler(const std::string& routeName, MessageParser messageParser, MessageAction action);

  /// The packet's bytes; none for an empty route. Enters `parser` for a route that has none yet, and with an
  /// action waits for the answer to the packet's id. A route above 255 bytes or a body above 65535 fails.
  std::optional<std::string> CreatePacketMessage(const std::string& routeName, const Message& message,
                                                 MessageParser parser = nullptr, MessageAction action = {});

  /// Logs what it cannot use and goes on.
  void HandlerPacketMessage(std::string_view rawData);
  void HandlerException(const std::string& routeName, std::int16_t statusCode, const std::string& bytes,
                        const std::string& message);

 private:
  std::mutex mutex;
  std::function<void(std::int16_t)> defaultErrorHandler;
  std::map<std::int16_t, MessageAction> asyncResponse;
  std::map<std::int16_t, ErrorAction> errorHandler;
  std::map<std::string, MessageAction> eventHandler;
  /// A route may be known with no parser yet.
  std::map<std::string, MessageParser> packetParsers;
};

}  // namespace net::dormant
