// The cipher wrapper against the published AES-CBC test vectors and the openssl command.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/core/error.h"
#include "net/dormant/aes256_cbc.h"
#include "temp_folder.h"

namespace net::dormant {
namespace {

// Takes two digits at a time, so "0f10" gives the bytes 15 and 16. A single digit left at the end
// is ignored.
std::string FromHex(std::string_view hex) {
  std::string bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    bytes.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  return bytes;
}

std::string ToHex(std::string_view bytes) {
  std::string hex;
  // The cast keeps bytes from 0x80 up positive. Where char is signed, 0xf5 would otherwise be
  // formatted as -11, which is "-b".
  for (const char byte : bytes) hex += fmt::format("{:02x}", static_cast<unsigned char>(byte));
  return hex;
}

// The CBC examples of NIST SP 800-38A, F.2: four blocks each, with the IV 000102...0f.
const std::string kIv = FromHex("000102030405060708090a0b0c0d0e0f");
const std::string kPlain = FromHex(
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");

TEST(Aes256CBCTest, ThePublishedVectorsComeOutAndGoBack) {
  struct Vector {
    const char* key;
    const char* cipher;
  };
  // The keys are 32, 24 and 16 bytes long: the constructor takes all three AES key sizes.
  const std::vector<Vector> vectors{
      {"603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
       "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
       "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b"},
      {"8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b",
       "4f021db243bc633d7178183a9fa071e8b4d9ada9ad7dedf4e5e738763f69145a"
       "571b242012fb7ae07fa9baac3df102e008b0e27988598881d920a9e64f5615cd"},
      {"2b7e151628aed2a6abf7158809cf4f3c",
       "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
       "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7"},
  };
  for (const Vector& vector : vectors) {
    const Aes256CBC aes(FromHex(vector.key), kIv);
    const std::string cipher = aes.Encrypt(kPlain);
    // PKCS #7 adds one whole block to a text of whole blocks.
    ASSERT_EQ(cipher.size(), kPlain.size() + 16);
    // The vectors carry no padding, so only the first 64 of the 80 bytes can be compared with
    // them. The last block is covered by the decryption below.
    EXPECT_EQ(ToHex(cipher.substr(0, kPlain.size())), vector.cipher) << vector.key;
    EXPECT_EQ(aes.Decrypt(cipher), kPlain);
  }
}

TEST(Aes256CBCTest, PaddingFillsTheLastBlockAndBadPaddingFails) {
  Aes256CBC aes;
  EXPECT_EQ(aes.Key().size(), 32u);
  EXPECT_EQ(aes.IV().size(), 16u);
  EXPECT_NE(aes.Key(), Aes256CBC().Key()) << "each wrapper starts with a key of its own";
  // The lengths lie on both sides of a block's edge: 0 and 15 bytes give 16, 16 and 17 give 32,
  // and 100 gives 112. A text that ends on the edge still gets a block of padding.
  for (const std::size_t size : {0, 1, 15, 16, 17, 100}) {
    const std::string plain(size, 'p');
    const std::string cipher = aes.Encrypt(plain);
    EXPECT_EQ(cipher.size(), (size / 16 + 1) * 16);
    EXPECT_EQ(aes.Decrypt(cipher), plain);
  }
  std::string damaged = aes.Encrypt("some text");
  damaged.back() ^= 0x5a;
  EXPECT_THROW(aes.Decrypt(damaged), engine::Error);
  // Five bytes are no whole number of 16-byte blocks, so this can't be a cipher text at all.
  EXPECT_THROW(aes.Decrypt("short"), engine::Error);
}

TEST(Aes256CBCTest, KeyAndIvTakeOnlyTheirOwnLengthsAndKeepTheOldOnesOtherwise) {
  Aes256CBC aes;
  const std::string before = aes.Key();
  // Gives the text of the error, or an empty one when nothing is thrown, so a change that is
  // wrongly accepted shows up as a mismatch.
  const auto message = [](const std::function<void()>& change) -> std::string {
    try {
      change();
    } catch (const engine::Error& error) {
      return error.what();
    }
    return "";
  };
  // The setter is stricter than the constructor: it refuses the 16 bytes that the constructor
  // takes as a key.
  EXPECT_EQ(message([&] { aes.SetKey(std::string(16, 'k')); }), "Aes Key Length: 16 != 32bytes 256bits");
  EXPECT_EQ(message([&] { aes.SetKey(std::nullopt); }), "Aes Key null");
  EXPECT_EQ(message([&] { aes.SetIV(std::string(8, 'i')); }), "Aes IV Length: 8 != 16bytes 128bits");
  EXPECT_EQ(message([&] { aes.SetIV(std::nullopt); }), "Aes IV null");
  // The refused calls must have left the first key in place.
  EXPECT_EQ(aes.Key(), before);
  EXPECT_THROW(Aes256CBC(std::string(20, 'k'), kIv), engine::Error);
}

TEST(Aes256CBCTest, TheOpensslCommandReadsWhatItWrites) {
  // The shell returns 0 only when it finds the command, so a machine without it skips the test
  // instead of failing it.
  if (std::system("command -v openssl >/dev/null 2>&1") != 0) GTEST_SKIP() << "no openssl command";
  const std::string key = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
  const Aes256CBC aes(key, kIv);
  const std::filesystem::path file = testing_support::MakeTempFolder("hordefall-aes") / "cipher.bin";
  // These are 50 bytes, so the cipher text has 64, with 14 of padding. The text ends in small byte
  // values that look like padding and must survive its removal.
  const std::string plain = "a text of no whole number of blocks, with bytes \x01\x02";
  // The stream is a temporary: it closes at the end of this statement, so the file is complete
  // before the command reads it.
  std::ofstream(file, std::ios::binary) << aes.Encrypt(plain);
  // With -K and -iv the command takes the raw key and IV in hex and derives nothing from a
  // password, so it expects no salt header in the file.
  const std::string command =
      fmt::format("openssl enc -d -aes-256-cbc -K {} -iv {} -in {}", ToHex(key), ToHex(kIv), file.string());
  FILE* pipe = ::popen(command.c_str(), "r");
  ASSERT_TRUE(pipe);
  std::string decrypted;
  char chunk[256];
  // Appends by count, so a zero byte in the output would not cut the text short.
  for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) decrypted.append(chunk, got);
  // Waits for the command to end and gives its exit status, which is not 0 when it could not
  // decrypt.
  EXPECT_EQ(::pclose(pipe), 0);
  std::filesystem::remove_all(file.parent_path());
  EXPECT_EQ(decrypted, plain);
}

}  // namespace
}  // namespace net::dormant
