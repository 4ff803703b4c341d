/*
 * Speaks Engine.IO and socket.io over one WebSocketLink. The link's handlers decode on its thread,
 * answer pings at once and queue everything else through Deliver; Poll swaps that queue out and
 * runs it, so the listeners, acks and connection flags need no lock. Received packets go through
 * Receive to the named listeners and then to the packet listeners. Losses meet in Lost and
 * Disconnected, whose flags keep one end from being reported twice. Only the delivery queue, under
 * its mutex, and the link's atomics cross threads.
 */
#include "net/dormant/socket_io_client.h"

#include <fmt/core.h>

#include <atomic>
#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "net/dormant/web_socket_link.h"

namespace net::dormant {

namespace {

// Engine.IO's message types, the first character of each text message.
constexpr char kOpen = '0';
constexpr char kClose = '1';
constexpr char kPing = '2';
constexpr char kPong = '3';
constexpr char kMessage = '4';

// Encodes byte by byte, so a space becomes %20 and a two-byte UTF-8 letter becomes two escapes.
// The unsigned cast matters: isalnum is undefined for negative char values.
std::string PercentEncoded(std::string_view text) {
  std::string out;
  for (const char ch : text) {
    const auto byte = static_cast<unsigned char>(ch);
    if (std::isalnum(byte) || ch == '-' || ch == '.' || ch == '_' || ch == '~') {
      out += ch;
    } else {
      out += fmt::format("%{:02X}", byte);
    }
  }
  return out;
}

std::int64_t SteadyMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

/// How long the server may be silent, in milliseconds: its ping interval and the time it gives for the pong, as the
/// open message names them.
std::int64_t SilenceLimit(std::string_view open) {
  // Parsing with exceptions off gives a discarded value for bad JSON. That is no object, so it
  // ends in the same SocketIOPacketError as a missing key.
  const auto handshake = nlohmann::json::parse(open, nullptr, false);
  const auto number = [&](const char* key) -> std::int64_t {
    const auto found = handshake.is_object() ? handshake.find(key) : handshake.end();
    if (found == handshake.end() || !found->is_number_integer() || found->get<std::int64_t>() <= 0) {
      throw SocketIOPacketError(fmt::format("a handshake without its {}", key));
    }
    return found->get<std::int64_t>();
  };
  // An interval of 25000 and a timeout of 20000 allow 45000 ms of silence.
  return number("pingInterval") + number("pingTimeout");
}

/// "http://host:port/path/" with the handshake's query, as a WebSocket address.
std::string HandshakeUri(const std::string& url, const SocketIOClient::Options& options) {
  std::string uri = url;
  if (uri.starts_with("http://")) uri.replace(0, 4, "ws");
  if (uri.starts_with("https://")) uri.replace(0, 5, "wss");
  uri += uri.find('?') == std::string::npos ? "?" : "&";
  uri += "EIO=4&transport=websocket";
  for (const auto& [key, value] : options.query) uri += "&" + PercentEncoded(key) + "=" + PercentEncoded(value);
  return uri;
}

}  // namespace

struct SocketIOClient::Link {
  std::unique_ptr<WebSocketLink> socket;
  /// Used on the link's thread only.
  SocketIOPacketDecoder decoder;
  /// This side said goodbye, or the server did: the end of the stream is no error.
  std::atomic<bool> goodbye = false;
  /// When the server was last heard, on the options' clock, and how long it may then be silent (0 until the open).
  std::atomic<std::int64_t> lastHeard = 0;
  std::atomic<std::int64_t> silenceLimit = 0;
};

SocketIOClient::SocketIOClient(std::string given, Options options)
    : url(std::move(given)), options(std::move(options)), link(std::make_unique<Link>()) {
  if (!this->options.clock) this->options.clock = SteadyMs;
  // Wraps the decoding of each incoming message on the link's thread. The time is noted before
  // decoding, so even a malformed message counts as a sign of life. A bad packet is reported as an
  // error but does not end the link here.
  const auto decoded = [this](const std::function<std::optional<SocketIOPacket>()>& decode) {
    link->lastHeard = this->options.clock();
    try {
      if (auto packet = decode()) Deliver([this, packet = std::move(*packet)] { Receive(packet); });
    } catch (const SocketIOPacketError& error) {
      Deliver([this, text = fmt::format("bad packet: {}", error.what())] {
        Raise("error", {text});
        RaisePacket({.type = SocketIOPacketType::ConnectError, .data = {text}});
      });
    }
  };
  WebSocketLink::Handlers handlers{
      .text =
          [this, decoded](const std::string& payload) {
            decoded([&]() -> std::optional<SocketIOPacket> {
              if (payload.empty()) throw SocketIOPacketError("an empty message");
              switch (payload[0]) {
                case kOpen:
                  // The limit is read first, so a handshake that lacks it throws before the reply.
                  // The reply "40" is an Engine.IO message holding a socket.io connect for the
                  // root namespace.
                  link->silenceLimit = SilenceLimit(std::string_view(payload).substr(1));
                  link->socket->SendText(std::string(1, kMessage) + "0");
                  break;
                case kPing:
                  // Sent from the link's thread rather than from Poll, so a slow main thread does
                  // not hold up the heartbeat.
                  link->socket->SendText(std::string(1, kPong));
                  Deliver([this] { Raise("ping", {}); });
                  break;
                case kClose: link->goodbye = true; break;
                case kMessage: return link->decoder.AddText(std::string_view(payload).substr(1));
                default: break;
              }
              return std::nullopt;
            });
          },
      .binary = [this, decoded](const std::string& bytes) { decoded([&] { return link->decoder.AddBinary(bytes); }); },
      .failed = [this](const std::string& reason) { Deliver([this, reason] { Lost(reason); }); },
      .closed =
          [this] {
            // Without a goodbye the end counts as a loss and raises an error; after one, only the
            // disconnect is raised, and only if it has not been yet.
            if (!link->goodbye) return Deliver([this] { Lost("the stream ended"); });
            Deliver([this] {
              ended = true;
              Disconnected("io client disconnect");
            });
          },
  };
  link->socket = std::make_unique<WebSocketLink>(std::move(handlers), this->options.maxMessageBytes);
}

// The link's handlers use the decoder, the queue and its mutex, so the socket goes while these
// still exist. Member order alone would destroy the queue and mutex before the link.
SocketIOClient::~SocketIOClient() { link->socket.reset(); }

void SocketIOClient::Connect() {
  if (!link->socket->Started()) link->socket->Connect(HandshakeUri(url, options));
}

void SocketIOClient::Disconnect() {
  if (!link->socket->Started()) return;
  // Set before the close, so that the closed handler finds it and reports no error.
  link->goodbye = true;
  link->socket->SendText(std::string(1, kMessage) + "1");
  link->socket->Close();
}

void SocketIOClient::Emit(const std::string& event, Args args, EventHandler ack) {
  SocketIOPacket packet{.type = SocketIOPacketType::Event};
  packet.data.reserve(args.size() + 1);
  packet.data.emplace_back(event);
  for (auto& arg : args) packet.data.push_back(std::move(arg));
  if (ack) {
    // Ids count up from 0 and are given at the emit, not at the send, so a buffered event keeps
    // its id and its waiting ack.
    packet.id = nextAckId;
    acks[nextAckId++] = std::move(ack);
  }
  if (!connected) return buffered.push_back(std::move(packet));
  Send(packet);
}

void SocketIOClient::On(const std::string& event, EventHandler handler) {
  listeners[event].push_back({std::move(handler), false});
}

void SocketIOClient::Once(const std::string& event, EventHandler handler) {
  listeners[event].push_back({std::move(handler), true});
}

void SocketIOClient::Answer(const std::string& event, AskHandler handler) { answers[event] = std::move(handler); }

void SocketIOClient::OnPacket(SocketIOPacketType type, PacketHandler handler, bool once) {
  packetListeners[type].emplace_back(std::move(handler), once);
}

int SocketIOClient::Poll() {
  std::deque<std::function<void()>> due;
  {
    const std::lock_guard lock(deliveryMutex);
    // Swapping keeps the lock short and lets deliveries run without it. What arrives meanwhile
    // waits for the next Poll.
    due.swap(deliveries);
  }
  for (const auto& delivery : due) engine::Guard(delivery);
  CheckSilence();
  return static_cast<int>(due.size());
}

void SocketIOClient::CheckSilence() {
  const std::int64_t limit = link->silenceLimit;
  // A limit of 0 means no handshake yet, so nothing is timed. With 45000, a silence of 45000 ms
  // still passes and 45001 drops the link.
  if (ended || limit == 0 || options.clock() - link->lastHeard <= limit) return;
  link->goodbye = true;
  link->socket->Close();
  Lost("the server went silent", "ping timeout");
}

bool SocketIOClient::WaitForWork(std::chrono::milliseconds patience) {
  std::unique_lock lock(deliveryMutex);
  // The predicate guards against spurious wakeups; false means the time ran out with an empty
  // queue. Nothing is taken from the queue here.
  return delivered.wait_for(lock, patience, [this] { return !deliveries.empty(); });
}

void SocketIOClient::Deliver(std::function<void()> delivery) {
  {
    const std::lock_guard lock(deliveryMutex);
    deliveries.push_back(std::move(delivery));
  }
  delivered.notify_all();
}

void SocketIOClient::Receive(const SocketIOPacket& packet) {
  // Only the root namespace is joined; what a server sends for another one is not ours.
  if (packet.nsp != "/") {
    return engine::LogInfo(fmt::format("a socket.io packet for the namespace {} is ignored", packet.nsp));
  }
  switch (packet.type) {
    case SocketIOPacketType::Connect: {
      // Set before the handlers run, so what they emit is sent directly, ahead of the buffered
      // events. The exchange below empties the buffer, so a second connect sends nothing twice.
      connected = true;
      Raise("connect", packet.data);
      for (const auto& waiting : std::exchange(buffered, {})) Send(waiting);
      break;
    }
    case SocketIOPacketType::Disconnect:
      link->goodbye = true;
      ended = true;
      // Raises the packet's own handlers too.
      return Disconnected("io server disconnect");
    case SocketIOPacketType::Event:
    case SocketIOPacketType::BinaryEvent: {
      // The first element is the event's name: ["add", 1, 2] gives the arguments 1 and 2.
      const Args args(packet.data.begin() + 1, packet.data.end());
      Raise(packet.EventName(), args);
      if (packet.id) Acknowledge(packet, args);
      break;
    }
    case SocketIOPacketType::Ack:
    case SocketIOPacketType::BinaryAck:
      if (packet.id) {
        const auto found = acks.find(*packet.id);
        if (found != acks.end()) {
          // Taken out before it runs, so a repeated acknowledgement finds nothing and the handler
          // may emit with a new ack.
          const EventHandler ack = std::move(found->second);
          acks.erase(found);
          ack(packet.data);
        }
      }
      break;
    case SocketIOPacketType::ConnectError: Raise("error", packet.data); break;
  }
  RaisePacket(packet);
}

void SocketIOClient::Raise(const std::string& event, const Args& args) {
  const auto found = listeners.find(event);
  if (found == listeners.end()) return;
  // Handlers may add handlers; the once-only ones are gone before any runs.
  const std::vector<Listener> called = found->second;
  std::erase_if(found->second, [](const Listener& listener) { return listener.once; });
  for (const auto& listener : called) engine::Guard([&] { listener.handler(args); });
}

void SocketIOClient::RaisePacket(const SocketIOPacket& packet) {
  auto& handlers = packetListeners[packet.type];
  // Iterates over a copy, since a handler may add others to the same list; once-only entries are
  // gone before the first one runs.
  const auto called = handlers;
  std::erase_if(handlers, [](const auto& entry) { return entry.second; });
  for (const auto& [handler, once] : called) engine::Guard([&] { handler(packet); });
}

void SocketIOClient::Acknowledge(const SocketIOPacket& asking, const Args& args) {
  SocketIOPacket answer{.type = SocketIOPacketType::Ack, .id = asking.id};
  const auto found = answers.find(asking.EventName());
  if (found != answers.end()) engine::Guard([&] { answer.data = found->second(args); });
  Send(answer);
}

void SocketIOClient::Send(const SocketIOPacket& packet) {
  std::vector<std::string> messages = packet.Encode();
  // The text part goes first, marked '4'; the binary parts follow in order as frames of their own.
  link->socket->SendText(kMessage + messages.front());
  for (std::size_t i = 1; i < messages.size(); ++i) link->socket->SendBinary(std::move(messages[i]));
}

void SocketIOClient::Lost(const std::string& reason, const std::string& disconnectReason) {
  // Later reports of the same end stop here, such as the stream's close after a ping timeout.
  if (std::exchange(ended, true)) return;
  const std::string text = fmt::format("{}: {}", kStreamClosed, reason);
  Raise("error", {text});
  RaisePacket({.type = SocketIOPacketType::ConnectError, .data = {text}});
  Disconnected(disconnectReason);
}

void SocketIOClient::Disconnected(const std::string& reason) {
  // Without an earlier connect there is no disconnect to raise: a failed first attempt gives only
  // the error.
  if (!std::exchange(connected, false)) return;
  Raise("disconnect", {reason});
  RaisePacket({.type = SocketIOPacketType::Disconnect});
}

}  // namespace net::dormant
