/*
 * Keeps one message and a count of its bytes already sent. Sending alternates between
 * `WriteBuffer`, which copies without counting, and `ConfirmWriteLength`, which counts, until
 * `IsWriteCompleted` is true.
 */
#include "net/dormant/base_packer.h"

#include <algorithm>

namespace net::dormant {

void BasePacker::ReadBuffer(std::string_view buffer, std::size_t& offset) {
  // Takes all the bytes from `offset` on and replaces any earlier message. `offset` must not
  // exceed the buffer's size, or `substr` throws.
  data.emplace(buffer.substr(offset));
  offset = buffer.size();
}

std::size_t BasePacker::WriteBuffer(std::span<char> out) {
  const std::string_view outgoing = GetBuffer();
  // The count sent is not moved here, so a second call without a confirmation copies the same
  // bytes again.
  const std::size_t count = std::min(out.size(), outgoing.size() - writeBufferLength);
  std::copy_n(outgoing.data() + writeBufferLength, count, out.data());
  return count;
}

void BasePacker::ConfirmWriteLength(std::size_t& writeLength) {
  const std::size_t unwritten = OutgoingSize() - writeBufferLength;
  if (writeLength < unwritten) {
    writeBufferLength += writeLength;
    writeLength = 0;
  } else {
    // With 20 bytes unwritten and a `writeLength` of 50, the message is complete and 30 is left
    // for the caller.
    writeBufferLength += unwritten;
    writeLength -= unwritten;
  }
}

// `OutgoingSize` is virtual, so a derived packer's head counts as well.
bool BasePacker::IsWriteCompleted() const { return !data || writeBufferLength == OutgoingSize(); }

std::string_view BasePacker::GetBuffer() { return data ? std::string_view(*data) : std::string_view(); }

void BasePacker::Reset(std::optional<std::string> given) {
  data = std::move(given);
  writeBufferLength = 0;
}

}  // namespace net::dormant
