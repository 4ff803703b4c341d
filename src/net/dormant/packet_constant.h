// The field widths, in bytes, of the binary packet header.
#pragma once

#include <cstdint>

namespace net::dormant {

struct PacketConstant {
  static constexpr std::int16_t MessageIdLength = 2;
  static constexpr std::int16_t RoutePlaceHolderLength = 1;
  /// Server packets only: the status code and the compression flag.
  static constexpr std::int16_t CodePlaceHolderLength = 2;
  static constexpr std::int16_t CompressPlaceHolderLength = 1;
  /// The server's body length; a client's has 16 bits.
  static constexpr std::int16_t SCDataPlaceHolderLength = 4;
};

}  // namespace net::dormant
