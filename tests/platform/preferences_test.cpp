// Preferences survive a restart, keep their kinds, and a damaged file is set aside rather than written over.
#include "platform/preferences/preferences.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/files.h"
#include "temp_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class PreferencesTest : public ::testing::Test {
 protected:
  void SetUp() override { folder = testing_support::MakeTempFolder("hordefall-preferences"); }
  void TearDown() override { fs::remove_all(folder); }
  // Has to name the file the preferences themselves use, since the damage test writes it before
  // opening them.
  std::string File() const { return (folder / "preferences.json").string(); }

  fs::path folder;
};

TEST_F(PreferencesTest, ValuesKeepTheirKindAcrossARestart) {
  preferences::Open(folder);
  preferences::SetInt("HERO", 5);
  preferences::SetFloat("musicSetting", 0.5f);
  preferences::SetString("OpenID", "abc");
  preferences::SetString("empty", "");
  preferences::Flush();

  // Opening the same folder again stands for the restart.
  preferences::Open(folder);
  EXPECT_EQ(preferences::GetInt("HERO"), 5);
  EXPECT_EQ(preferences::GetFloat("musicSetting"), 0.5f);
  EXPECT_EQ(preferences::GetString("OpenID"), "abc");
  EXPECT_TRUE(preferences::Has("empty"));
  // The key exists but holds an int, so asking for a string gives the fallback.
  EXPECT_EQ(preferences::GetString("HERO", "none"), "none");
  EXPECT_EQ(preferences::GetInt("missing", 7), 7);

  preferences::Delete("HERO");
  preferences::Flush();
  preferences::Open(folder);
  EXPECT_FALSE(preferences::Has("HERO"));
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndNeverOverwritten) {
  // Cut off inside a key. The complete HERO entry before the cut is not salvaged either.
  const std::string damaged = R"({"HERO": 3, "cut)";
  engine::WriteFile(File(), damaged);
  preferences::Open(folder);
  EXPECT_FALSE(preferences::Has("HERO"));
  EXPECT_EQ(engine::TryReadFile(File() + ".damaged"), damaged);

  preferences::SetInt("HERO", 4);
  preferences::Flush();
  // Saving writes a new file under the usual name; the copy set aside must keep its bytes.
  EXPECT_EQ(engine::TryReadFile(File() + ".damaged"), damaged);
  preferences::Open(folder);
  EXPECT_EQ(preferences::GetInt("HERO"), 4);
}

TEST_F(PreferencesTest, AnUnwritableFolderIsRefusedAtOnce) {
  // On Linux not even root can create a folder under /proc, so the refusal does not depend on
  // which user runs the test.
  EXPECT_THROW(preferences::Open("/proc/hordefall"), std::exception);
}

}  // namespace
}  // namespace platform
