/*
 * Encrypts and decrypts byte strings with AES in CBC mode through OpenSSL's EVP interface. The
 * constructors and setters check the sizes of the key and the IV, so `Transform`, which does the
 * work for both directions, can hand their raw bytes to OpenSSL. Each call starts from the stored
 * IV with a context of its own, so no chaining state passes from one call to the next.
 */
#include "net/dormant/aes256_cbc.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

#include "engine/core/error.h"

namespace net::dormant {

namespace {

constexpr std::size_t kKeyBytes = 32;
constexpr std::size_t kBlockBytes = 16;

std::string SecureRandom(std::size_t count) {
  std::string bytes(count, '\0');
  // `RAND_bytes` returns 1 only on success. Without the check, a failure could leave the zeros of
  // the line above as the key.
  if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1) {
    engine::Fail("no secure random bytes for a cipher key");
  }
  return bytes;
}

// The key's length alone selects the AES variant. The default branch returns nothing, so it relies
// on `engine::Fail` not coming back.
const EVP_CIPHER* CipherFor(std::size_t keyBytes) {
  switch (keyBytes) {
    case 16: return EVP_aes_128_cbc();
    case 24: return EVP_aes_192_cbc();
    case 32: return EVP_aes_256_cbc();
    default: engine::Fail("AES takes keys of 16, 24 or 32 bytes, not {}", keyBytes);
  }
}

}  // namespace

Aes256CBC::Aes256CBC() : key(SecureRandom(kKeyBytes)), iv(SecureRandom(kBlockBytes)) {}

Aes256CBC::Aes256CBC(std::string givenKey, std::string givenIv) : key(std::move(givenKey)), iv(std::move(givenIv)) {
  // Called just for its size check; the result is dropped. It has to look at the member, since
  // `givenKey` has been moved from.
  CipherFor(key.size());
  if (iv.size() != kBlockBytes) engine::Fail("AES in CBC mode takes an IV of 16 bytes, not {}", iv.size());
}

void Aes256CBC::SetKey(const std::optional<std::string>& value) {
  if (!value) engine::Fail("Aes Key null");
  // Stricter than the two-argument constructor, which also takes 16 and 24 bytes.
  if (value->size() != kKeyBytes) engine::Fail("Aes Key Length: {} != 32bytes 256bits", value->size());
  key = *value;
}

void Aes256CBC::SetIV(const std::optional<std::string>& value) {
  if (!value) engine::Fail("Aes IV null");
  if (value->size() != kBlockBytes) engine::Fail("Aes IV Length: {} != 16bytes 128bits", value->size());
  iv = *value;
}

std::string Aes256CBC::Encrypt(std::string_view data) const { return Transform(data, true); }

std::string Aes256CBC::Decrypt(std::string_view data) const { return Transform(data, false); }

std::string Aes256CBC::Transform(std::string_view data, bool encrypt) const {
  // The smart pointer frees the context on each way out, also when a failure below throws.
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.data());
  const auto* ivBytes = reinterpret_cast<const unsigned char*>(iv.data());
  if (!context || EVP_CipherInit_ex(context.get(), CipherFor(key.size()), nullptr, keyBytes, ivBytes, encrypt) != 1) {
    engine::Fail("the cipher cannot start");
  }
  // Padding adds 1 to 16 bytes, so one spare block is enough: 20 bytes become 32, and 16 bytes
  // also become 32.
  std::string out(data.size() + kBlockBytes, '\0');
  int written = 0;
  int finished = 0;
  auto* output = reinterpret_cast<unsigned char*>(out.data());
  // The final step writes behind what the update wrote. For 20 bytes of plain text the update
  // gives 16 and the final step 16; decrypting those 32 gives 16 and then 4.
  if (EVP_CipherUpdate(context.get(), output, &written, reinterpret_cast<const unsigned char*>(data.data()),
                       static_cast<int>(data.size())) != 1 ||
      EVP_CipherFinal_ex(context.get(), output + written, &finished) != 1) {
    if (encrypt) engine::Fail("the cipher failed");
    engine::Fail("the cipher text is damaged or its padding is wrong");
  }
  // Cuts off the unused spare room, so the length is exactly what the cipher produced.
  out.resize(static_cast<std::size_t>(written + finished));
  return out;
}

}  // namespace net::dormant
