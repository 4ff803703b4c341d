/*
 * Compresses and expands gzip data held in memory with zlib. Each direction sets up its stream,
 * ties the cleanup to a local object and lets `Pump` run the zlib step until the stream ends.
 */
#include "foundation/utility/gzip_utils.h"

#include <zlib.h>

#include <array>

#include "engine/core/error.h"
#include "foundation/utility/base64.h"

namespace game {
namespace {

// 15 window bits, plus 16 for the gzip wrapper rather than zlib's own.
constexpr int kGzipWindowBits = 15 + 16;
constexpr std::size_t kChunk = 8192;

/// Runs a stream over the input in chunks until it reports its end.
template <class Step>
std::string Pump(z_stream& stream, std::string_view input, Step step, int flush) {
  // zlib's input pointer may lack const, but the input is only read.
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
  stream.avail_in = static_cast<uInt>(input.size());
  std::string output;
  std::array<char, kChunk> chunk;
  // An output of 20000 bytes arrives as 8192, 8192 and 3616.
  for (int status = Z_OK; status != Z_STREAM_END;) {
    stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
    stream.avail_out = static_cast<uInt>(chunk.size());
    status = step(&stream, flush);
    const std::size_t produced = chunk.size() - stream.avail_out;
    // Input that stops early brings a call with no progress, Z_BUF_ERROR and no output, which
    // throws here instead of looping forever.
    if (status != Z_OK && status != Z_STREAM_END && !(status == Z_BUF_ERROR && produced > 0)) {
      engine::Fail("the gzip stream is corrupt: {}", stream.msg ? stream.msg : "it ends early");
    }
    output.append(chunk.data(), produced);
  }
  return output;
}

}  // namespace

std::string GZipUtils::UnGZip(std::string_view bytes) {
  if (bytes.empty()) return {};
  z_stream stream{};
  if (inflateInit2(&stream, kGzipWindowBits) != Z_OK) engine::Fail("gzip cannot start");
  // Frees zlib's state even when `Pump` throws. It is declared after the setup succeeds, so a
  // failed start skips it.
  struct End {
    z_stream& stream;
    ~End() { inflateEnd(&stream); }
  } end{stream};
  return Pump(stream, bytes, inflate, Z_NO_FLUSH);
}

std::string GZipUtils::GZip(std::string_view bytes) {
  if (bytes.empty()) return {};
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
    engine::Fail("gzip cannot start");
  }
  struct End {
    z_stream& stream;
    ~End() { deflateEnd(&stream); }
  } end{stream};
  // Z_FINISH tells zlib that the whole input is already present.
  return Pump(stream, bytes, deflate, Z_FINISH);
}

std::string GZipUtils::GZipWithBase64Encode(std::string_view text) { return Base64Encode(GZip(text)); }

std::string GZipUtils::Base64DecodeWithUnGZip(std::string_view text) { return Base64Decode(text); }

}  // namespace game
