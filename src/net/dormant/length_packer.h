// The length-framed packer: each message is a signed 32-bit little-endian body length and then the body.
#pragma once

#include <array>
#include <cstdint>

#include "net/dormant/base_packer.h"

namespace net::dormant {

class LengthPacker : public BasePacker {
 public:
  static constexpr std::int32_t kDefaultMaxSize = 16 << 20;

  /// A head above `maxSize` bytes, or a negative one, is refused before anything is allocated.
  explicit LengthPacker(std::int32_t maxSize = kDefaultMaxSize) : maxSize(maxSize) {}

  void ReadBuffer(std::string_view buffer, std::size_t& offset) override;
  bool IsReadCompleted() const override;
  std::string_view GetBuffer() override;
  void Reset(std::optional<std::string> given) override;

  /// The length of the current message.
  std::int32_t Size = 0;

 protected:
  std::size_t OutgoingSize() const override { return data ? kHeadBytes + data->size() : 0; }

 private:
  static constexpr std::size_t kHeadBytes = 4;

  std::int32_t maxSize;
  std::array<char, kHeadBytes> HeadData{};
  std::size_t readHeadLength = 0;
  std::size_t readDataLength = 0;
  /// The head and the body, built once per outgoing message.
  std::optional<std::string> buffer;
};

}  // namespace net::dormant
