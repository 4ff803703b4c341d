// The framing of a TCP byte stream: a packer cuts received bytes into messages and lays out one outgoing message.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace net::dormant {

/// Bytes from the peer that no message can be made of. The connection that carried them is closed.
class PackerError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class IPacker {
 public:
  virtual ~IPacker() = default;

  /// The current message: the one being received or the one being sent. Absent between messages.
  virtual const std::optional<std::string>& Data() const = 0;

  /// Takes bytes of `buffer` from `offset` on, and moves `offset` past what it took. Throws a `PackerError`.
  virtual void ReadBuffer(std::string_view buffer, std::size_t& offset) = 0;
  virtual bool IsReadCompleted() const = 0;

  /// Copies the next bytes of the outgoing message into `out`; returns how many.
  virtual std::size_t WriteBuffer(std::span<char> out) = 0;
  /// Counts `writeLength` bytes as sent; leaves in it what went beyond the message.
  virtual void ConfirmWriteLength(std::size_t& writeLength) = 0;
  /// Also true when there is nothing to send at all.
  virtual bool IsWriteCompleted() const = 0;
  /// The whole outgoing message as it goes on the wire.
  virtual std::string_view GetBuffer() = 0;

  /// Starts over with a new outgoing message, or with none.
  virtual void Reset(std::optional<std::string> data) = 0;
};

}  // namespace net::dormant
