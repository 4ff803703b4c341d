/*
 * Turns protocol-buffer messages into client packets and routes server packets back to callbacks.
 * CreatePacketMessage enters a parser for the route and, on request, a waiting action under the
 * packet's id; HandlerPacketMessage later finds both again by the route and id in the answer. The
 * maps are shared by all methods and guarded by one mutex, which is released before a callback
 * runs, so that a callback may register handlers or create packets itself.
 */
#include "net/dormant/protobuf_packet_helper.h"

#include <fmt/core.h>
#include <google/protobuf/message.h>

#include <limits>
#include <memory>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "net/dormant/vardle_packet_extension.h"

namespace net::dormant {

namespace {

// Writes the lowest `width` bytes of the value, highest first: 258 with width 2 gives shifts 8 and
// 0, so the bytes 01 02. Higher bits are dropped without notice, so callers check the range first.
void PutBigEndian(std::string& out, std::uint32_t value, int width) {
  for (int shift = 8 * (width - 1); shift >= 0; shift -= 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

}  // namespace

std::int16_t ProtobufPacketHelper::createMessageId() { return VardlePacketExtension::createMessageId(); }

void ProtobufPacketHelper::RegisterDefaultErrorHandler(std::function<void(std::int16_t)> action) {
  const std::lock_guard lock(mutex);
  defaultErrorHandler = std::move(action);
}

void ProtobufPacketHelper::RegisterErrorHandler(std::int16_t code, ErrorAction action) {
  const std::lock_guard lock(mutex);
  errorHandler[code] = std::move(action);
}

void ProtobufPacketHelper::RegisterEventHandler(const std::string& routeName, MessageParser messageParser,
                                                MessageAction action) {
  const std::lock_guard lock(mutex);
  packetParsers[routeName] = messageParser;
  eventHandler[routeName] = std::move(action);
}

std::optional<std::string> ProtobufPacketHelper::CreatePacketMessage(const std::string& routeName,
                                                                     const Message& message, MessageParser parser,
                                                                     MessageAction action) {
  if (routeName.empty()) return std::nullopt;
  if (routeName.size() > std::numeric_limits<std::uint8_t>::max()) {
    engine::Fail("the route {} is longer than 255 bytes", routeName.substr(0, 32));
  }
  const std::string body = message.SerializeAsString();
  if (body.size() > std::numeric_limits<std::uint16_t>::max()) {
    engine::Fail("a body of {} bytes does not fit a client packet", body.size());
  }
  const std::int16_t id = createMessageId();
  {
    const std::lock_guard lock(mutex);
    // A route first used without a parser takes the first one it is given.
    MessageParser& known = packetParsers[routeName];
    // The first parser stays; a different one passed later for the same route is ignored here,
    // while RegisterEventHandler replaces it.
    if (!known) known = parser;
    // Entered before the packet is returned, so no answer can come before its entry. An action
    // given without a parser is not kept.
    if (action && parser) asyncResponse[id] = std::move(action);
  }
  std::string packet;
  // Five bytes are fixed: id 2, route length 1, body length 2. Id 258, route "ab" and a 3-byte
  // body make 01 02, 02, "ab", 00 03 and the body, 10 bytes in all.
  packet.reserve(5 + routeName.size() + body.size());
  PutBigEndian(packet, static_cast<std::uint16_t>(id), 2);
  PutBigEndian(packet, static_cast<std::uint32_t>(routeName.size()), 1);
  packet += routeName;
  PutBigEndian(packet, static_cast<std::uint32_t>(body.size()), 2);
  packet += body;
  return packet;
}

void ProtobufPacketHelper::HandlerPacketMessage(std::string_view rawData) {
  if (rawData.empty()) return;
  VardlePacketExtension::SCPacket packet;
  try {
    packet = VardlePacketExtension::ParseSCPacketHeader(rawData);
  } catch (const PacketError& error) {
    engine::LogWarning(fmt::format("服务器数据包解析错误! {}", error.what()));
    return;
  }
  // An error packet's body is handed on as raw bytes, never parsed as the route's message.
  if (packet.statusCode > 0) return HandlerException(packet.routeName, packet.statusCode, packet.bytes, "");

  // An empty optional means an unknown route; a null pointer inside it means a route known without
  // a parser.
  std::optional<MessageParser> parser;
  {
    const std::lock_guard lock(mutex);
    const auto found = packetParsers.find(packet.routeName);
    if (found != packetParsers.end()) parser = found->second;
  }
  if (!parser) return engine::LogWarning("未注册包类型: " + packet.routeName);
  // A route known with no parser yet cannot decode its body.
  const std::unique_ptr<Message> message(*parser ? (*parser)->New() : nullptr);
  if (!message || !message->ParseFromString(packet.bytes)) {
    return engine::LogWarning("消息解析错误： " + packet.routeName);
  }

  MessageAction callback;
  {
    const std::lock_guard lock(mutex);
    // A positive id marks an answer: its action is taken out and so runs once. Any other id marks
    // a pushed event, whose handler is copied and stays. An answer nobody waits for does not fall
    // back to the event handler.
    if (packet.messageId > 0) {
      const auto found = asyncResponse.find(packet.messageId);
      if (found != asyncResponse.end()) {
        callback = std::move(found->second);
        asyncResponse.erase(found);
      }
    } else if (const auto found = eventHandler.find(packet.routeName); found != eventHandler.end()) {
      callback = found->second;
    }
  }
  if (!callback) return engine::LogInfo("忽略消息回包：" + packet.routeName);
  try {
    callback(*message);
  } catch (const std::exception& error) {
    engine::Log(engine::LogLevel::Error, fmt::format("业务回调有问题: {}, {}", packet.routeName, error.what()));
  }
}

void ProtobufPacketHelper::HandlerException(const std::string&, std::int16_t statusCode, const std::string& bytes,
                                            const std::string& message) {
  ErrorAction handler;
  std::function<void(std::int16_t)> fallback;
  {
    const std::lock_guard lock(mutex);
    if (const auto found = errorHandler.find(statusCode); found != errorHandler.end()) handler = found->second;
    fallback = defaultErrorHandler;
  }
  // The code's own handler wins over the default one, but only while `message` is empty; with a
  // text the default handler gets the code.
  if (message.empty() && handler) return handler(statusCode, bytes);
  if (fallback) fallback(statusCode);
}

}  // namespace net::dormant
