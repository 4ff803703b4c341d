// AES in CBC mode with PKCS #7 padding: raw cipher text, with no IV prefix, salt or MAC. Whoever uses it supplies
// the key and the IV; until then they are fresh random ones from a secure source.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace net::dormant {

class Aes256CBC {
 public:
  /// A random 256-bit key and IV.
  Aes256CBC();
  /// Takes any key size the cipher knows (16, 24 or 32 bytes) and a 16-byte IV; fails on others.
  Aes256CBC(std::string key, std::string iv);

  const std::string& Key() const { return key; }
  const std::string& IV() const { return iv; }
  /// Exactly 32 bytes; fails with "Aes Key null" or "Aes Key Length: n != 32bytes 256bits" and keeps the old key.
  void SetKey(const std::optional<std::string>& value);
  /// Exactly 16 bytes; fails with "Aes IV null" or "Aes IV Length: n != 16bytes 128bits".
  void SetIV(const std::optional<std::string>& value);

  std::string Encrypt(std::string_view data) const;
  /// Fails on a text that is no whole number of blocks or whose padding is wrong.
  std::string Decrypt(std::string_view data) const;

 private:
  std::string Transform(std::string_view data, bool encrypt) const;

  std::string key;
  std::string iv;
};

}  // namespace net::dormant
