#include "net/dormant/tcp_client.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <fmt/core.h>

#include <asio.hpp>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "net/dormant/base_packer.h"
#include "net/dormant/buffer_manager.h"
#include "net/dormant/tcp_session.h"

namespace net::dormant {

namespace {

int WholeSeconds(std::uint32_t milliseconds) {
  return static_cast<int>(std::max<std::uint32_t>(1, (milliseconds + 999) / 1000));
}

void SetKeepAlive(asio::ip::tcp::socket& socket, const SocketOptions& options) {
  socket.set_option(asio::socket_base::keep_alive(true));
  const int idle = WholeSeconds(options.AliveCheckInterval);
  const int interval = WholeSeconds(options.AliveCheckSendInterval);
  ::setsockopt(socket.native_handle(), IPPROTO_TCP, TCP_KEEPIDLE, &idle, sizeof idle);
  ::setsockopt(socket.native_handle(), IPPROTO_TCP, TCP_KEEPINTVL, &interval, sizeof interval);
}

}  // namespace

struct TcpClient::Impl {
  asio::io_context context;
  asio::executor_work_guard<asio::io_context::executor_type> work = asio::make_work_guard(context);
  std::shared_ptr<BufferManager> blocks;
  /// Touched on the I/O thread only.
  std::vector<std::weak_ptr<TcpSession>> sessions;
  std::vector<std::shared_ptr<asio::ip::tcp::socket>> connecting;
  std::thread thread;
};

TcpClient::TcpClient(SocketOptions given)
    : PackerCreator([] { return std::make_unique<BasePacker>(); }),
      options(std::move(given)),
      freeSlots(options.MaxConnectionNum),
      impl(std::make_unique<Impl>()) {
  impl->blocks = std::make_shared<BufferManager>(2 * options.MaxConnectionNum, options.BlockSize);
  impl->thread = std::thread([this] { impl->context.run(); });
}

TcpClient::~TcpClient() {
  asio::post(impl->context, [this] {
    for (const auto& socket : impl->connecting) {
      asio::error_code ignored;
      socket->close(ignored);
    }
    for (const auto& weak : impl->sessions) {
      if (const auto session = weak.lock()) session->Close();
    }
  });
  impl->work.reset();
  impl->thread.join();
}

void TcpClient::Connect(const std::string& ipAddress, std::uint16_t port) { Connect(IpEndPoint{ipAddress, port}); }

void TcpClient::Connect(const IpEndPoint& endPoint) {
  asio::error_code error;
  const asio::ip::address address = asio::ip::make_address(endPoint.address, error);
  AcquireSlot();
  asio::post(impl->context, [this, address, error, port = endPoint.port] {
    const auto fail = [this] {
      ReleaseSlot();
      OnConnectFailed();
    };
    if (error) return fail();
    const asio::ip::tcp::endpoint target(address, port);
    auto socket = std::make_shared<asio::ip::tcp::socket>(impl->context);
    asio::error_code failure;
    socket->open(target.protocol(), failure);
    if (failure) return fail();
    if (options.KeepAlive) SetKeepAlive(*socket, options);
    impl->connecting.push_back(socket);
    socket->async_connect(
        target, [this, socket, fail, ipv6 = target.protocol() == asio::ip::tcp::v6()](const asio::error_code& result) {
          std::erase(impl->connecting, socket);
          if (result) {
            asio::error_code closing;
            socket->close(closing);
            if (closing) engine::LogWarning(fmt::format("{} error {}", "ReleaseAcceptSocket", closing.message()));
            return fail();
          }
          auto session = TcpSession::Create({.io = impl->context,
                                             .nativeHandle = socket->release(),
                                             .ipv6 = ipv6,
                                             .blocks = impl->blocks,
                                             .releaseSlot = [this] { ReleaseSlot(); }},
                                            PackerCreator(), PackerCreator());
          std::erase_if(impl->sessions, [](const auto& weak) { return weak.expired(); });
          impl->sessions.push_back(session);
          OnConnected(session);
          session->Start();
        });
  });
}

int TcpClient::FreeSlots() const {
  const std::lock_guard lock(slotMutex);
  return freeSlots;
}

int TcpClient::FreeBlocks() const { return impl->blocks->FreeBlocks(); }

void TcpClient::AcquireSlot() {
  std::unique_lock lock(slotMutex);
  slotFreed.wait(lock, [this] { return freeSlots > 0; });
  --freeSlots;
}

void TcpClient::ReleaseSlot() {
  {
    const std::lock_guard lock(slotMutex);
    ++freeSlots;
  }
  slotFreed.notify_one();
}

}  // namespace net::dormant
