/*
 * Collects a message from pieces of any size, first the four bytes of the head and then the body,
 * and builds the same layout for sending. The receiving side keeps its place in two counters
 * between calls. `Reset` has to come between messages, since it clears both counters and the
 * cached outgoing bytes.
 */
#include "net/dormant/length_packer.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

namespace net::dormant {

void LengthPacker::ReadBuffer(std::string_view bytes, std::size_t& offset) {
  if (readHeadLength < kHeadBytes) {
    const std::size_t count = std::min(kHeadBytes - readHeadLength, bytes.size() - offset);
    std::copy_n(bytes.data() + offset, count, HeadData.data() + readHeadLength);
    readHeadLength += count;
    offset += count;
    // The head can arrive in parts; the bytes so far stay in `HeadData` for the next call.
    if (readHeadLength < kHeadBytes) return;
    std::uint32_t length = 0;
    for (std::size_t i = 0; i < kHeadBytes; ++i) {
      // The lowest byte comes first: 44, 1, 0, 0 gives 44 + 256 = 300. The cast to `unsigned char`
      // keeps bytes above 127 from being sign-extended.
      length |= static_cast<std::uint32_t>(static_cast<unsigned char>(HeadData[i])) << (8 * i);
    }
    Size = static_cast<std::int32_t>(length);
    if (Size < 0 || Size > maxSize) {
      throw PackerError(fmt::format("a message of {} bytes, outside 0 to {}", Size, maxSize));
    }
    data.emplace(static_cast<std::size_t>(Size), '\0');
    readDataLength = 0;
  }
  // Takes no more than the body lacks, so bytes of the next message stay behind `offset`. Once the
  // message is complete the count is 0 and `offset` stands still until a `Reset`.
  const std::size_t count = std::min(data->size() - readDataLength, bytes.size() - offset);
  std::copy_n(bytes.data() + offset, count, data->data() + readDataLength);
  readDataLength += count;
  offset += count;
}

bool LengthPacker::IsReadCompleted() const {
  // An empty message is complete as soon as its head is, as 0 equals 0.
  return readHeadLength == kHeadBytes && data && readDataLength == data->size();
}

std::string_view LengthPacker::GetBuffer() {
  if (!data) return {};
  // Built on the first call and kept, so the returned view stays valid until `Reset`.
  if (!buffer) {
    if (data->size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
      throw PackerError(fmt::format("a message of {} bytes is too long for its head", data->size()));
    }
    buffer.emplace();
    buffer->reserve(kHeadBytes + data->size());
    const auto length = static_cast<std::uint32_t>(data->size());
    for (std::size_t i = 0; i < kHeadBytes; ++i) buffer->push_back(static_cast<char>((length >> (8 * i)) & 0xFF));
    buffer->append(*data);
  }
  return *buffer;
}

void LengthPacker::Reset(std::optional<std::string> given) {
  BasePacker::Reset(std::move(given));
  Size = data ? static_cast<std::int32_t>(data->size()) : 0;
  // Without this, `GetBuffer` would go on returning the previous message.
  buffer.reset();
  HeadData = {};
  readHeadLength = 0;
  readDataLength = 0;
}

}  // namespace net::dormant
