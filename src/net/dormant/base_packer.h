// The unframed packer: every receive completion is one message, and a message goes out as its bare bytes.
#pragma once

#include "net/dormant/packer.h"

namespace net::dormant {

class BasePacker : public IPacker {
 public:
  const std::optional<std::string>& Data() const override { return data; }
  void ReadBuffer(std::string_view buffer, std::size_t& offset) override;
  bool IsReadCompleted() const override { return data.has_value(); }
  std::size_t WriteBuffer(std::span<char> out) override;
  void ConfirmWriteLength(std::size_t& writeLength) override;
  bool IsWriteCompleted() const override;
  std::string_view GetBuffer() override;
  void Reset(std::optional<std::string> given) override;

 protected:
  /// The length of `GetBuffer()`, without building it.
  virtual std::size_t OutgoingSize() const { return data ? data->size() : 0; }

  std::optional<std::string> data;
  /// Bytes of the outgoing buffer already handed to the socket.
  std::size_t writeBufferLength = 0;
};

}  // namespace net::dormant
