// One WebSocket connection on a thread of its own: text and binary messages out, and its events in, raised on that
// thread. The socket.io client builds on it.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace net::dormant {

class WebSocketLink {
 public:
  struct Handlers {
    std::function<void(const std::string&)> text;
    std::function<void(const std::string&)> binary;
    /// The connection could not be made; the reason, with no address in it.
    std::function<void(const std::string&)> failed;
    std::function<void()> closed;
  };

  WebSocketLink(Handlers handlers, std::size_t maxMessageBytes);
  /// Stops the thread; a connection still open is dropped without a close handshake.
  ~WebSocketLink();
  WebSocketLink(const WebSocketLink&) = delete;
  WebSocketLink& operator=(const WebSocketLink&) = delete;

  /// Starts the thread and the connect. The address is never logged: it may carry a token.
  void Connect(const std::string& uri);
  bool Started() const;
  // From any thread; in order; dropped when no connection is open.
  void SendText(std::string text);
  void SendBinary(std::string bytes);
  void Close();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl;
};

}  // namespace net::dormant
