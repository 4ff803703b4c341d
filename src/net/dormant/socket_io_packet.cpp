#include "net/dormant/socket_io_packet.h"

#include <fmt/core.h>

#include <cctype>
#include <limits>
#include <nlohmann/json.hpp>

namespace net::dormant {

namespace {

using nlohmann::json;

constexpr int kMaxDepth = 64;
constexpr std::size_t kMaxCountDigits = 4;
constexpr std::size_t kMaxIdDigits = 15;

[[noreturn]] void Refuse(std::string_view reason) { throw SocketIOPacketError(std::string(reason)); }

bool IsBinaryType(SocketIOPacketType type) {
  return type == SocketIOPacketType::BinaryEvent || type == SocketIOPacketType::BinaryAck;
}

json ToJson(const SocketIOValue& value, std::vector<std::string>* attachments) {
  using Kind = SocketIOValue::Kind;
  switch (value.kind) {
    case Kind::Null: return nullptr;
    case Kind::Bool: return value.boolean;
    case Kind::Integer: return value.integer;
    case Kind::Real: return value.real;
    case Kind::Text: return value.text;
    case Kind::Binary:
      if (!attachments) return fmt::format("<{} bytes>", value.text.size());
      attachments->push_back(value.text);
      return {{"_placeholder", true}, {"num", attachments->size() - 1}};
    case Kind::Array: {
      json array = json::array();
      for (const auto& item : value.items) array.push_back(ToJson(item, attachments));
      return array;
    }
    case Kind::Object: {
      json object = json::object();
      for (std::size_t i = 0; i < value.keys.size(); ++i) object[value.keys[i]] = ToJson(value.items[i], attachments);
      return object;
    }
  }
  return nullptr;
}

SocketIOValue FromJson(const json& node) {
  switch (node.type()) {
    case json::value_t::boolean: return node.get<bool>();
    case json::value_t::number_integer: return node.get<std::int64_t>();
    case json::value_t::number_unsigned: {
      const auto value = node.get<std::uint64_t>();
      if (value <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        return static_cast<std::int64_t>(value);
      }
      return static_cast<double>(value);
    }
    case json::value_t::number_float: return node.get<double>();
    case json::value_t::string: return node.get<std::string>();
    case json::value_t::array: {
      std::vector<SocketIOValue> items;
      for (const auto& item : node) items.push_back(FromJson(item));
      return SocketIOValue::Array(std::move(items));
    }
    case json::value_t::object: {
      SocketIOValue object = SocketIOValue::Object({});
      for (const auto& [key, member] : node.items()) {
        object.keys.push_back(key);
        object.items.push_back(FromJson(member));
      }
      return object;
    }
    default: return {};
  }
}

/// Puts the attachments where their placeholders stand.
void Restore(SocketIOValue& value, const std::vector<std::string>& attachments) {
  const SocketIOValue* placeholder = value.Find("_placeholder");
  const SocketIOValue* num = value.Find("num");
  if (value.kind == SocketIOValue::Kind::Object && placeholder && placeholder->kind == SocketIOValue::Kind::Bool &&
      placeholder->boolean && num) {
    if (num->kind != SocketIOValue::Kind::Integer || num->integer < 0 ||
        num->integer >= static_cast<std::int64_t>(attachments.size())) {
      Refuse("a placeholder names no attachment");
    }
    value = SocketIOValue::Binary(attachments[static_cast<std::size_t>(num->integer)]);
    return;
  }
  for (auto& item : value.items) Restore(item, attachments);
}

/// Digits at `position`, at most `most` of them; none when there are no digits.
std::optional<std::int64_t> Digits(std::string_view text, std::size_t& position, std::size_t most) {
  const std::size_t start = position;
  std::int64_t number = 0;
  while (position < text.size() && std::isdigit(static_cast<unsigned char>(text[position]))) {
    if (position - start == most) Refuse("a number in a packet's head is too long");
    number = number * 10 + (text[position++] - '0');
  }
  if (position == start) return std::nullopt;
  return number;
}

json ParseJson(std::string_view text) {
  try {
    return json::parse(text, [](int depth, json::parse_event_t, json&) {
      if (depth > kMaxDepth) Refuse("a packet nests too deeply");
      return true;
    });
  } catch (const json::exception& error) {
    Refuse(fmt::format("a packet's data is no JSON: {}", error.what()));
  }
}

}  // namespace

std::string SocketIOValue::Dump() const { return ToJson(*this, nullptr).dump(); }

std::string SocketIOPacket::EventName() const {
  return !data.empty() && data.front().kind == SocketIOValue::Kind::Text ? data.front().text : std::string();
}

std::vector<std::string> SocketIOPacket::Encode() const {
  std::vector<std::string> attachments;
  json payload;
  const bool carriesArray = type == SocketIOPacketType::Event || type == SocketIOPacketType::BinaryEvent ||
                            type == SocketIOPacketType::Ack || type == SocketIOPacketType::BinaryAck;
  if (carriesArray) {
    payload = json::array();
    for (const auto& datum : data) payload.push_back(ToJson(datum, &attachments));
  } else if (!data.empty()) {
    payload = ToJson(data.front(), &attachments);
  }
  SocketIOPacketType wire = type;
  if (!attachments.empty() && type == SocketIOPacketType::Event) wire = SocketIOPacketType::BinaryEvent;
  if (!attachments.empty() && type == SocketIOPacketType::Ack) wire = SocketIOPacketType::BinaryAck;
  std::string head(1, static_cast<char>('0' + static_cast<int>(wire)));
  if (IsBinaryType(wire)) head += fmt::format("{}-", attachments.size());
  if (nsp != "/") head += nsp + ",";
  if (id) head += std::to_string(*id);
  if (!payload.is_null()) head += payload.dump();
  std::vector<std::string> messages{std::move(head)};
  for (auto& attachment : attachments) messages.push_back(std::move(attachment));
  return messages;
}

std::optional<SocketIOPacket> SocketIOPacketDecoder::AddText(std::string_view text) {
  if (waiting) {
    waiting.reset();
    Refuse("a packet came before the attachments of the last one");
  }
  if (text.empty() || text[0] < '0' || text[0] > '6') Refuse("a packet of no known type");
  SocketIOPacket packet;
  packet.type = static_cast<SocketIOPacketType>(text[0] - '0');
  std::size_t position = 1;
  int count = 0;
  if (IsBinaryType(packet.type)) {
    const auto given = Digits(text, position, kMaxCountDigits);
    if (!given || position >= text.size() || text[position] != '-') Refuse("a binary packet without its count");
    if (*given > kMaxAttachments) Refuse("a packet with too many attachments");
    count = static_cast<int>(*given);
    ++position;
  }
  if (position < text.size() && text[position] == '/') {
    const std::size_t comma = text.find(',', position);
    packet.nsp = std::string(text.substr(position, comma == std::string_view::npos ? comma : comma - position));
    position = comma == std::string_view::npos ? text.size() : comma + 1;
  }
  packet.id = Digits(text, position, kMaxIdDigits);
  if (position < text.size()) {
    const json payload = ParseJson(text.substr(position));
    const bool isArray = payload.is_array();
    switch (packet.type) {
      case SocketIOPacketType::Event:
      case SocketIOPacketType::BinaryEvent:
        if (!isArray || payload.empty() || !payload.front().is_string()) Refuse("an event without its name");
        [[fallthrough]];
      case SocketIOPacketType::Ack:
      case SocketIOPacketType::BinaryAck:
        if (!isArray) Refuse("an acknowledgement without its list");
        for (const auto& item : payload) packet.data.push_back(FromJson(item));
        break;
      case SocketIOPacketType::Disconnect: Refuse("a disconnect with data");
      default: packet.data.push_back(FromJson(payload));
    }
  } else if (packet.type == SocketIOPacketType::Event || packet.type == SocketIOPacketType::BinaryEvent) {
    Refuse("an event without its name");
  }
  waiting = std::move(packet);
  expected = count;
  attachments.clear();
  return Complete();
}

std::optional<SocketIOPacket> SocketIOPacketDecoder::AddBinary(std::string bytes) {
  if (!waiting) Refuse("an attachment that no packet waits for");
  attachments.push_back(std::move(bytes));
  return Complete();
}

std::optional<SocketIOPacket> SocketIOPacketDecoder::Complete() {
  if (static_cast<int>(attachments.size()) < expected) return std::nullopt;
  SocketIOPacket packet = std::move(*waiting);
  waiting.reset();
  if (IsBinaryType(packet.type)) {
    for (auto& datum : packet.data) Restore(datum, attachments);
  }
  attachments.clear();
  return packet;
}

}  // namespace net::dormant
