// A clean scene, tables, preferences and player state for each test, and the analytics events it sent, read back
// from the app-analytics file of a folder of its own.
#pragma once

#include <fmt/core.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/scene/scene_fixture.h"
#include "foundation/state/game_data.h"
#include "foundation/state/glabol_data.h"
#include "foundation/state/player_data.h"
#include "foundation/tables/tab_manager.h"
#include "net/account/account_manager.h"
#include "platform/analytics/analytics_sink.h"
#include "platform/preferences/preferences.h"
#include "temp_folder.h"

namespace game::testing {

class StateTest : public engine::testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    folder = testing_support::MakeTempFolder("hordefall-state");
    platform::analytics::Configure({.folder = folder.string()});
    platform::preferences::OpenInMemory();
    TabManager::Reset();
    AccountManager::Instance() = {};
    GameData::level_int = 0;
    GameData::PlayerData = std::make_unique<PlayerData>();
    PlayerData::PropsData = std::make_unique<PropsData>();
    PlayerData::HP = 260;
    PlayerData::ATK = 120;
    PlayerData::AttackAdd = PlayerData::HpAdd = PlayerData::BlockAdd = PlayerData::HealAdd = 0;
    PlayerData::NowUseRoleItem = PlayerData::TryRoleItem = nullptr;
    PlayerData::NowUseTreasure.clear();
    GlabolData::WeaponSkillList.clear();
  }
  void TearDown() override {
    SceneTest::TearDown();
    TabManager::Reset();
    std::filesystem::remove_all(folder);
  }

  /// The lines of one of the analytics files.
  std::vector<std::string> Lines(std::string_view file = platform::analytics::kAppAnalyticsFile) const {
    std::vector<std::string> lines;
    std::ifstream in(folder / file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  /// The app-analytics events, each as "name: key=value key=value".
  std::vector<std::string> Events() const;

  std::filesystem::path folder;
};

}  // namespace game::testing
