// The configuration holders: their fixed switches and the optional file under the data folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "net/dormant/game_config.h"
#include "temp_folder.h"

namespace net::dormant {
namespace {

TEST(GameConfigTest, TheSwitchesAreOffAndTheFileIsFoundUnderTheDataFolder) {
  EXPECT_FALSE(GameConfig::IsTestMode);
  EXPECT_FALSE(GameConfig::DevelopMode);
  EXPECT_FALSE(GameConfig::CloudCheck);
  EXPECT_FALSE(GameConfig::GameUrlConfig());
  EXPECT_FALSE(GameConfig::GameScriptConfig());
  EXPECT_TRUE(GameConfig::WSInfo.Url.empty() && GameConfig::WSInfo.Token.empty() && GameConfig::WSInfo.UID.empty());

  const std::filesystem::path folder = testing_support::MakeTempFolder("hordefall-config");
  // This is static and outlives the test, so it is cleared again at the end. The paths below must
  // follow it as it is now.
  GameConfig::dataFolder = folder.string();
  EXPECT_EQ(GameConfig::gameConfigPath(), folder.string() + "/Resources/GameConfig.txt");
  // A search from the back limited to position 0 finds the text only at the very start, so this
  // checks that the path begins with the folder.
  EXPECT_EQ(ScriptConfig{}.ScriptDevelopBindingCodePath().rfind(folder.string() + "/", 0), 0u);
  EXPECT_TRUE(ScriptConfig::ScriptDevelopFilePath.empty());
  EXPECT_FALSE(GameConfig::isExistConfig());
  std::filesystem::create_directories(folder / "Resources" / "GameConfig.txt");
  EXPECT_FALSE(GameConfig::isExistConfig()) << "a folder of that name is no file";
  // The folder has to go first, since no file can be created while a folder holds its name.
  std::filesystem::remove(folder / "Resources" / "GameConfig.txt");
  // The temporary stream closes here, so the file exists when the next line looks for it.
  std::ofstream(folder / "Resources" / "GameConfig.txt") << "{}";
  EXPECT_TRUE(GameConfig::isExistConfig());
  std::filesystem::remove_all(folder);
  GameConfig::dataFolder.clear();
}

}  // namespace
}  // namespace net::dormant
