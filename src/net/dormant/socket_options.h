// The settings of a TCP socket object: how many connections it holds, its I/O block size and keep-alive.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "net/dormant/ip_end_point.h"

namespace net::dormant {

struct SocketOptions {
  SocketOptions() = default;
  /// Also names the end point a listening socket would use.
  SocketOptions(std::string ipAddress, std::uint16_t port) : ListenIpEndPoint(IpEndPoint{std::move(ipAddress), port}) {}

  /// Listen queue length of a listening socket; a client does not read it.
  int Backlog = 100;
  std::optional<IpEndPoint> ListenIpEndPoint;
  /// Connections that may be open at once; sizes the block store (two blocks each).
  int MaxConnectionNum = 5000;
  /// Bytes per I/O block, and the most bytes one send carries.
  int BlockSize = 1024;
  bool KeepAlive = true;
  /// Idle time before the first keep-alive probe, in milliseconds (the system counts whole seconds).
  std::uint32_t AliveCheckInterval = 5000;
  /// Time between keep-alive probes, in milliseconds.
  std::uint32_t AliveCheckSendInterval = 1000;
};

}  // namespace net::dormant
