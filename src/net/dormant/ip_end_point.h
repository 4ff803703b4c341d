// An IPv4 or IPv6 address and a port, as the socket clients name the server they connect to.
#pragma once

#include <cstdint>
#include <string>

namespace net::dormant {

struct IpEndPoint {
  /// A numeric address: "127.0.0.1" or "::1". Host names are not resolved.
  std::string address;
  std::uint16_t port = 0;
};

}  // namespace net::dormant
