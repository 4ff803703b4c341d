// The message-id counter of the binary packets and the reader of a server packet's big-endian header:
// id, route, status code, compression flag and body.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace net::dormant {

/// A packet whose bytes do not make the fields it declares.
class PacketError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class VardlePacketExtension {
 public:
  /// The most bytes a body may declare, and the most a compressed one may grow to.
  static constexpr std::size_t kMaxBodyBytes = 4 << 20;

  struct SCPacket {
    std::int16_t statusCode = 0;
    /// Above 0 answers the request of that id; 0 or below is a pushed event.
    std::int16_t messageId = 0;
    std::string routeName;
    std::string bytes;
  };

  /// 1, 2, ... 1000 and then 1 again, from any thread; never 0.
  static std::int16_t createMessageId();

  /// Throws a `PacketError`. A compressed body (flag 1) comes back inflated.
  static SCPacket ParseSCPacketHeader(std::string_view rawData, std::size_t maxBodyBytes = kMaxBodyBytes);
};

}  // namespace net::dormant
