// Loopback helpers of the network tests: a plain socket peer and a bounded wait for events of other threads.
#pragma once

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

namespace net::dormant::testing {

/// Long enough never to be reached on a working run; it only keeps a broken one from hanging.
inline constexpr std::chrono::seconds kPatience{20};

/// Waits for a condition that other threads make true, under one lock.
class Waiter {
 public:
  template <class Change>
  void Update(Change change) {
    {
      const std::lock_guard lock(mutex);
      change();
    }
    changed.notify_all();
  }
  /// False when the patience ran out.
  bool Until(const std::function<bool()>& done) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, kPatience, done);
  }

 private:
  std::mutex mutex;
  std::condition_variable changed;
};

/// A plain TCP peer on a free loopback port: it accepts one connection and writes and reads raw bytes.
class PlainPeer {
 public:
  PlainPeer() {
    listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener, 4);
    socklen_t length = sizeof address;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
  }
  ~PlainPeer() {
    Drop();
    ::close(listener);
  }

  std::uint16_t Port() const { return port; }

  bool Accept() {
    if (!Ready(listener)) return false;
    Drop();
    connection = ::accept(listener, nullptr, nullptr);
    const int one = 1;
    ::setsockopt(connection, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    return connection >= 0;
  }

  void Write(const std::string& bytes) const { ::send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

  /// Exactly `count` bytes, or what came before the peer closed or the patience ran out.
  std::string Read(std::size_t count) const {
    std::string bytes;
    while (bytes.size() < count && Ready(connection)) {
      char chunk[4096];
      const ssize_t got = ::recv(connection, chunk, std::min(sizeof chunk, count - bytes.size()), 0);
      if (got <= 0) break;
      bytes.append(chunk, static_cast<std::size_t>(got));
    }
    return bytes;
  }

  /// True once the other side has closed: a read gives the end of the stream.
  bool SeesClose() const {
    char byte = 0;
    return Ready(connection) && ::recv(connection, &byte, 1, 0) == 0;
  }

  void Drop() {
    if (connection >= 0) ::close(connection);
    connection = -1;
  }

 private:
  static bool Ready(int descriptor) {
    pollfd entry{.fd = descriptor, .events = POLLIN, .revents = 0};
    return ::poll(&entry, 1, static_cast<int>(std::chrono::milliseconds(kPatience).count())) == 1;
  }

  int listener = -1;
  int connection = -1;
  std::uint16_t port = 0;
};

/// A loopback port that nothing listens on: one that a peer just gave up.
inline std::uint16_t ClosedPort() {
  const PlainPeer gone;
  return gone.Port();
}

}  // namespace net::dormant::testing
