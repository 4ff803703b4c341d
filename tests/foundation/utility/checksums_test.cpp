/*
 * Checks the checksum, gzip, Base64 and plane geometry helpers against known values, round trips
 * and input they must refuse. The file checksum is compared with the checksum of the same bytes in
 * memory, through a temporary file that the test writes and removes itself.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/error.h"
#include "engine/core/files.h"
#include "foundation/utility/base64.h"
#include "foundation/utility/crc32.h"
#include "foundation/utility/crc_helper.h"
#include "foundation/utility/gzip_utils.h"
#include "foundation/utility/math_manager.h"

namespace game {
namespace {

TEST(Checksums, AreCrc32Mpeg2OfBytesAndFiles) {
  EXPECT_EQ(CRC32::GetCRC32("123456789"), 0x0376E6E7u);
  // This CRC starts with all bits set and has no final inversion, so no input leaves the start
  // value.
  EXPECT_EQ(CRC32::GetCRC32(""), 0xFFFFFFFFu);
  EXPECT_EQ(CRCHelper::GetCrc32X8("123456789"), "0376e6e7");

  const std::string path = (std::filesystem::temp_directory_path() / "hordefall-crc-test").string();
  // Longer than one block of the file reader.
  const std::string bytes(70'000, 'z');
  engine::WriteFile(path, bytes);
  EXPECT_EQ(CRCHelper::GetCrc32ValueFromFile(path), CRC32::GetCRC32(bytes));
  int same = 0, different = 0;
  // The actions hold references to the counters, which therefore have to outlive the calls.
  const auto count = [](int& counter) { return engine::Action::Unowned([&counter] { ++counter; }); };
  EXPECT_TRUE(CRCHelper::CompareFileCRC(path, CRC32::GetCRC32(bytes), count(same), count(different)));
  EXPECT_FALSE(CRCHelper::CompareFileCRC(path, 1, count(same), count(different)));
  EXPECT_TRUE(CRCHelper::CompareFileAndFileCRC(path, path));
  // One call each: a match runs the first action, a mismatch the second, and the comparison of two
  // files touches neither counter.
  EXPECT_EQ(same, 1);
  EXPECT_EQ(different, 1);
  std::filesystem::remove(path);
  EXPECT_THROW(CRCHelper::GetCrc32ValueFromFile(path), engine::Error);
}

TEST(Gzip, RoundTripsAndRefusesACorruptStream) {
  std::string bytes;
  for (int i = 0; i < 40'000; ++i) bytes += static_cast<char>(i * 7 % 251);
  const std::string packed = GZipUtils::GZip(bytes);
  EXPECT_EQ(packed.substr(0, 2), "\x1f\x8b");
  EXPECT_EQ(GZipUtils::UnGZip(packed), bytes);
  // Empty stays empty in both directions, without a gzip header.
  EXPECT_EQ(GZipUtils::UnGZip(""), "");
  EXPECT_EQ(GZipUtils::GZip(""), "");
  EXPECT_THROW(GZipUtils::UnGZip(packed.substr(0, packed.size() / 2)), engine::Error);
  EXPECT_THROW(GZipUtils::UnGZip("not gzip"), engine::Error);
  EXPECT_EQ(GZipUtils::UnGZip(Base64Decode(GZipUtils::GZipWithBase64Encode("你好"))), "你好");
}

TEST(Base64, EncodesWithPaddingAndRefusesStrayCharacters) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"\xff\xfe", "//4="}};
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(Base64Encode(bytes), text);
    EXPECT_EQ(Base64Decode(text), bytes);
  }
  // Decoded bytes that are not gzip come back as they are, while UnGZip itself throws on such
  // input.
  EXPECT_EQ(GZipUtils::Base64DecodeWithUnGZip("Zm9v"), "foo");
  // Refused are a length that is no multiple of four, a foreign character, and padding before the
  // end.
  for (std::string_view bad : {"Zm9", "Zm9*", "Zg==Zg=="}) EXPECT_THROW(Base64Decode(bad), engine::Error) << bad;
}

TEST(MathManager, TellsPointsStrictlyInsideAQuadrilateral) {
  EXPECT_FLOAT_EQ(MathManager::Cross({1, 2}, {3, 4}), -2.f);
  const engine::Vec2 a{0, 0}, b{4, 0}, c{4, 2}, d{0, 2};
  EXPECT_TRUE(MathManager::IsPointInRectangle({1, 1}, a, b, c, d));
  EXPECT_FALSE(MathManager::IsPointInRectangle({5, 1}, a, b, c, d));
  // The point lies on the edge from b to c, and an edge does not count as inside.
  EXPECT_FALSE(MathManager::IsPointInRectangle({4, 1}, a, b, c, d));
}

}  // namespace
}  // namespace game
