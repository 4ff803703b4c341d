/*
 * Reads a server packet field by field and hands out message ids for requests. ParseSCPacketHeader
 * moves a Reader through the header in wire order, so the order of its reads is the packet's
 * layout. It then checks the declared body length, copies the body and passes a compressed one
 * through Inflate. Bytes that break a rule end in a PacketError.
 */
#include "net/dormant/vardle_packet_extension.h"

#include <fmt/core.h>
#include <zlib.h>

#include <array>
#include <mutex>

#include "net/dormant/packet_constant.h"

namespace net::dormant {

namespace {

constexpr std::uint8_t kGzipFlag = 1;
// 15 window bits, plus 16 for the gzip wrapper.
constexpr int kGzipWindowBits = 15 + 16;

// Guards messageId, which callers on different threads advance.
std::mutex syncMessageByte;
std::int16_t messageId = 0;

/// Reads big-endian fields and refuses to read past the end.
class Reader {
 public:
  // The reader keeps only a view, so the packet's bytes must outlive it.
  explicit Reader(std::string_view bytes) : bytes(bytes) {}

  std::uint32_t Unsigned(std::size_t width) {
    const std::string_view field = Take(width);
    std::uint32_t value = 0;
    // Without the unsigned cast a byte above 0x7F could be sign-extended and spoil the higher
    // bits. The bytes 01 2C give 1 * 256 + 44 = 300.
    for (const char byte : field) value = value << 8 | static_cast<unsigned char>(byte);
    return value;
  }
  std::string_view Take(std::size_t count) {
    // The position never passes the size, so this subtraction cannot wrap, whereas position +
    // count could overflow.
    if (count > bytes.size() - position) Fail("the packet ends inside its header");
    const std::string_view field = bytes.substr(position, count);
    position += count;
    return field;
  }
  std::string_view Rest() const { return bytes.substr(position); }

 private:
  [[noreturn]] static void Fail(const char* reason) { throw PacketError(reason); }

  std::string_view bytes;
  std::size_t position = 0;
};

/// A gzip stream inflated to at most `limit` bytes.
std::string Inflate(std::string_view compressed, std::size_t limit) {
  z_stream stream{};
  if (inflateInit2(&stream, kGzipWindowBits) != Z_OK) throw PacketError("gzip cannot start");
  // Frees zlib's state on every way out, the throws below included.
  struct End {
    z_stream& stream;
    ~End() { inflateEnd(&stream); }
  } end{stream};
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
  stream.avail_in = static_cast<uInt>(compressed.size());
  std::string output;
  std::array<char, 16384> chunk;
  int status = Z_OK;
  while (status != Z_STREAM_END) {
    stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
    stream.avail_out = static_cast<uInt>(chunk.size());
    status = inflate(&stream, Z_NO_FLUSH);
    const std::size_t produced = chunk.size() - stream.avail_out;
    // Input that ends early stops here too: with nothing left to read, inflate returns
    // Z_BUF_ERROR, so the loop cannot spin.
    if (status != Z_OK && status != Z_STREAM_END) {
      throw PacketError(fmt::format("the gzip body is corrupt: {}", stream.msg ? stream.msg : "it ends early"));
    }
    // Checked before appending, so the output never exceeds the limit, however far a small body
    // would expand.
    if (output.size() + produced > limit) throw PacketError(fmt::format("the gzip body grows past {} bytes", limit));
    output.append(chunk.data(), produced);
  }
  return output;
}

}  // namespace

std::int16_t VardlePacketExtension::createMessageId() {
  const std::lock_guard lock(syncMessageByte);
  // The remainder is taken before adding, so 999 gives 1000 and 1000 gives 1.
  messageId = static_cast<std::int16_t>(messageId % 1000 + 1);
  return messageId;
}

VardlePacketExtension::SCPacket VardlePacketExtension::ParseSCPacketHeader(std::string_view rawData,
                                                                           std::size_t maxBodyBytes) {
  Reader reader(rawData);
  SCPacket packet;
  // The signed cast restores negative ids: 0xFFFF becomes -1, a pushed event.
  packet.messageId = static_cast<std::int16_t>(reader.Unsigned(PacketConstant::MessageIdLength));
  const std::size_t routeLength = reader.Unsigned(PacketConstant::RoutePlaceHolderLength);
  packet.routeName = std::string(reader.Take(routeLength));
  packet.statusCode = static_cast<std::int16_t>(reader.Unsigned(PacketConstant::CodePlaceHolderLength));
  const auto flag = reader.Unsigned(PacketConstant::CompressPlaceHolderLength);
  const std::size_t declared = reader.Unsigned(PacketConstant::SCDataPlaceHolderLength);
  const std::string_view rest = reader.Rest();
  // This has to precede the allocation below, or the packet could demand any size it declares.
  if (declared > maxBodyBytes) throw PacketError(fmt::format("a body of {} bytes, above {}", declared, maxBodyBytes));
  if (rest.size() > declared) throw PacketError("the packet holds more than its body length");
  // A body shorter than declared is kept with a zero tail.
  packet.bytes.assign(declared, '\0');
  std::copy(rest.begin(), rest.end(), packet.bytes.begin());
  // Inflate returns a new string before the assignment replaces the one it reads. It stops at the
  // end of the gzip stream, so a zero tail after it does no harm.
  if (flag == kGzipFlag) packet.bytes = Inflate(packet.bytes, maxBodyBytes);
  return packet;
}

}  // namespace net::dormant
