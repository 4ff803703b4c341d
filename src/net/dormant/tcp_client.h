// The TCP client: opens connections with keep-alive on its own I/O thread, at most `MaxConnectionNum` at once,
// and frames each with packers from `PackerCreator` (unframed unless the owner says otherwise).
#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "net/dormant/packer.h"
#include "net/dormant/session.h"
#include "net/dormant/socket_options.h"
#include "net/dormant/thread_event.h"

namespace net::dormant {

class TcpClient {
 public:
  explicit TcpClient(SocketOptions options = {});
  /// Closes every connection; their disconnect events run before it returns.
  ~TcpClient();
  TcpClient(const TcpClient&) = delete;
  TcpClient& operator=(const TcpClient&) = delete;

  /// Blocks the caller while every slot is taken; the outcome comes through `OnConnected` or `OnConnectFailed`.
  /// Calling it from a handler of this client's events while no slot is free would wait for ever.
  void Connect(const std::string& ipAddress, std::uint16_t port);
  void Connect(const IpEndPoint& endPoint);

  const SocketOptions& Options() const { return options; }
  /// Connections that may still be opened.
  int FreeSlots() const;
  /// I/O blocks not held by a connection.
  int FreeBlocks() const;

  /// Makes the send packer and then the receive packer of each new connection.
  std::function<std::unique_ptr<IPacker>()> PackerCreator;

  // Raised on the client's I/O thread; handlers hand work to their own thread themselves.
  /// A connection is up; its receive loop starts after this returns.
  ThreadEvent<SessionPtr> OnConnected;
  ThreadEvent<> OnConnectFailed;

 private:
  struct Impl;

  void AcquireSlot();
  void ReleaseSlot();

  SocketOptions options;
  mutable std::mutex slotMutex;
  std::condition_variable slotFreed;
  int freeSlots;
  std::unique_ptr<Impl> impl;
};

}  // namespace net::dormant
