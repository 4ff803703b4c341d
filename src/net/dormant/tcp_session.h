// A connection of the TCP client: one send chain at a time over a queue, cut into blocks of at most the block size,
// and a receive loop that hands each complete message of its packer on.
#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <span>

#include "net/dormant/buffer_manager.h"
#include "net/dormant/packer.h"
#include "net/dormant/session.h"

namespace asio {
class io_context;
}

namespace net::dormant {

class TcpSession : public ISession, public std::enable_shared_from_this<TcpSession> {
 public:
  struct Link {
    asio::io_context& io;
    /// A connected socket's descriptor; the session owns it from here on.
    int nativeHandle;
    bool ipv6;
    std::shared_ptr<BufferManager> blocks;
    /// Frees the connection's slot in the client.
    std::function<void()> releaseSlot;
  };

  static std::shared_ptr<TcpSession> Create(Link link, std::unique_ptr<IPacker> sendPacker,
                                            std::unique_ptr<IPacker> receivePacker);
  /// Made by `Create` only.
  struct Key {
   private:
    friend class TcpSession;
    Key() = default;
  };
  TcpSession(Key, Link link, std::unique_ptr<IPacker> sendPacker, std::unique_ptr<IPacker> receivePacker);
  ~TcpSession() override;

  const std::string& SessionId() const override { return sessionId; }
  bool IsConnect() const override { return connected; }
  int NativeHandle() const override { return handle; }
  bool Send(std::string data) override;
  void Close() override;

  /// Starts receiving; the client calls it after raising its connect event.
  void Start();

 private:
  struct Io;

  void PostSend();
  bool NextMessage();
  void ProcessSend(bool failed, std::size_t transferred);
  void PostReceive();
  void ProcessReceive(bool failed, std::size_t transferred);
  void DoClose();

  std::string sessionId;
  asio::io_context& context;
  /// The socket; dropped on the I/O thread by the close, so that it never outlives the client's context.
  std::unique_ptr<Io> io;
  std::atomic<int> handle = -1;
  std::shared_ptr<BufferManager> blocks;
  std::span<char> sendBlock;
  std::span<char> receiveBlock;
  std::function<void()> releaseSlot;
  std::unique_ptr<IPacker> sendPacker;
  std::unique_ptr<IPacker> receivePacker;
  /// Whether an empty message puts nothing on the wire (unframed), so that sending it means nothing.
  bool emptySendsNothing = false;

  std::mutex queueMutex;
  std::deque<std::string> sendQueue;
  /// A send chain is running.
  std::atomic<bool> isSending = false;
  std::atomic<bool> connected = true;
  /// Set by the first `Close`.
  std::atomic<bool> closing = false;
  /// Set on the I/O thread once the socket is gone.
  bool closed = false;
};

}  // namespace net::dormant
