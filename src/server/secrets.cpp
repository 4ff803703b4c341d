/*
 * Turns secrets into keyed hashes through OpenSSL and compares secret texts in constant time.
 */
#include "server/secrets.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include "engine/core/error.h"

namespace server {

std::string KeyedHash(std::string_view salt, std::string_view text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  std::size_t length = 0;
  if (!EVP_Q_mac(nullptr, "HMAC", nullptr, "SHA256", nullptr, salt.data(), salt.size(),
                 reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest, sizeof digest, &length)) {
    engine::Fail("the server cannot hash a secret");
  }
  std::string hex;
  // Two digits for each byte, zero-padded: 0x0a gives "0a", and the 32 bytes of SHA-256 give 64
  // characters.
  for (std::size_t i = 0; i < length; ++i) hex += fmt::format("{:02x}", digest[i]);
  return hex;
}

bool SameSecret(std::string_view a, std::string_view b) {
  // CRYPTO_memcmp reads the same length from both, so the sizes must be found equal first.
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace server
