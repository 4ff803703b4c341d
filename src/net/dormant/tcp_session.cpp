#include "net/dormant/tcp_session.h"

#include <asio.hpp>

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace net::dormant {

namespace {
constexpr int kSessionIdBytes = 16;
}

struct TcpSession::Io {
  asio::ip::tcp::socket socket;
};

std::shared_ptr<TcpSession> TcpSession::Create(Link link, std::unique_ptr<IPacker> sendPacker,
                                               std::unique_ptr<IPacker> receivePacker) {
  return std::make_shared<TcpSession>(Key{}, std::move(link), std::move(sendPacker), std::move(receivePacker));
}

TcpSession::TcpSession(Key, Link link, std::unique_ptr<IPacker> sendPacker, std::unique_ptr<IPacker> receivePacker)
    : sessionId(engine::rng::SecureHex(kSessionIdBytes)),
      context(link.io),
      blocks(std::move(link.blocks)),
      releaseSlot(std::move(link.releaseSlot)),
      sendPacker(std::move(sendPacker)),
      receivePacker(std::move(receivePacker)) {
  const auto protocol = link.ipv6 ? asio::ip::tcp::v6() : asio::ip::tcp::v4();
  io = std::make_unique<Io>(Io{asio::ip::tcp::socket(link.io, protocol, link.nativeHandle)});
  handle = link.nativeHandle;
  sendBlock = blocks->Take();
  receiveBlock = blocks->Take();
  this->sendPacker->Reset(std::string());
  emptySendsNothing = this->sendPacker->IsWriteCompleted();
  this->sendPacker->Reset(std::nullopt);
}

TcpSession::~TcpSession() = default;

void TcpSession::Start() {
  asio::post(context, [self = shared_from_this()] { self->PostReceive(); });
}

bool TcpSession::Send(std::string data) {
  if (!connected || (data.empty() && emptySendsNothing)) return false;
  {
    const std::lock_guard lock(queueMutex);
    sendQueue.push_back(std::move(data));
  }
  if (!isSending.exchange(true)) asio::post(context, [self = shared_from_this()] { self->PostSend(); });
  return true;
}

void TcpSession::PostSend() {
  if (closed) return;
  if (sendPacker->IsWriteCompleted() && !NextMessage()) return;
  const std::size_t count = sendPacker->WriteBuffer(sendBlock);
  io->socket.async_write_some(asio::buffer(sendBlock.data(), count),
                              [self = shared_from_this()](const asio::error_code& error, std::size_t transferred) {
                                self->ProcessSend(static_cast<bool>(error), transferred);
                              });
}

// Takes the next message into the send packer, or ends the chain when there is none.
bool TcpSession::NextMessage() {
  while (true) {
    std::optional<std::string> next;
    {
      const std::lock_guard lock(queueMutex);
      if (!sendQueue.empty()) {
        next = std::move(sendQueue.front());
        sendQueue.pop_front();
      }
    }
    if (!next) {
      isSending = false;
      // A message queued after the queue was found empty and before the flag fell would wait for ever.
      bool queued = false;
      {
        const std::lock_guard lock(queueMutex);
        queued = !sendQueue.empty();
      }
      if (!queued || isSending.exchange(true)) return false;
      continue;
    }
    sendPacker->Reset(std::move(next));
    if (!sendPacker->IsWriteCompleted()) return true;
  }
}

void TcpSession::ProcessSend(bool failed, std::size_t transferred) {
  if (closed) return;
  if (failed) return Close();
  sendPacker->ConfirmWriteLength(transferred);
  PostSend();
}

void TcpSession::PostReceive() {
  if (closed) return;
  io->socket.async_read_some(asio::buffer(receiveBlock.data(), receiveBlock.size()),
                             [self = shared_from_this()](const asio::error_code& error, std::size_t transferred) {
                               self->ProcessReceive(static_cast<bool>(error), transferred);
                             });
}

void TcpSession::ProcessReceive(bool failed, std::size_t transferred) {
  if (closed) return;
  if (failed || transferred == 0) return Close();
  const std::string_view bytes(receiveBlock.data(), transferred);
  std::size_t offset = 0;
  try {
    while (offset < bytes.size() && !closed) {
      receivePacker->ReadBuffer(bytes, offset);
      if (!receivePacker->IsReadCompleted()) break;
      const std::string message = std::move(*receivePacker->Data());
      receivePacker->Reset(std::nullopt);
      OnReceived(shared_from_this(), message);
    }
  } catch (const PackerError& error) {
    engine::LogWarning(fmt::format("a TCP peer sent a bad message: {}", error.what()));
    return Close();
  }
  PostReceive();
}

void TcpSession::Close() {
  if (closing.exchange(true)) return;
  connected = false;
  asio::post(context, [self = shared_from_this()] { self->DoClose(); });
}

void TcpSession::DoClose() {
  // The socket may be half gone already: a failed shutdown or close must not skip the rest.
  asio::error_code ignored;
  io->socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
  io->socket.close(ignored);
  handle = -1;
  closed = true;
  io.reset();
  blocks->Return(sendBlock);
  blocks->Return(receiveBlock);
  {
    const std::lock_guard lock(queueMutex);
    sendQueue.clear();
  }
  releaseSlot();
  OnDisconnected(shared_from_this());
}

}  // namespace net::dormant
