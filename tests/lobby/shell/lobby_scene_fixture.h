// The real lobby scene against a scripted server, for the tests of its screens: a login with chosen level
// records, then the lobby's load and start-up with every answer in before the frame that handles it.
#pragma once

#include <string>
#include <vector>

#include "../../net/account/account_fixture.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/button.h"
#include "foundation/state/player_data.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby/shell/lobby_view.h"
#include "lobby/shell/move_bar.h"

namespace game::testing {

class LobbySceneTest : public AccountTest {
 protected:
  static constexpr const char* kPastGuides[] = {"guide_talent", "guide_shop"};

  void SetUp() override {
    AccountTest::SetUp();
    // The lobby as the game builds it; the battle's scenes stay empty.
    engine::scenes::SetBuilder([](engine::Scene& scene, std::string_view name) {
      if (name == "Lobby") engine::BuildScene(scene, name);
    });
    // A player past the talents and the shop, whose notices would open at every load; their tests undo it.
    for (const char* guide : kPastGuides) PlayerData::NoviceGuide[guide] = 1;
  }
  void TearDown() override {
    for (const char* guide : kPastGuides) PlayerData::NoviceGuide[guide] = 0;
    engine::scenes::SetBuilder(nullptr);
    AccountTest::TearDown();
  }
  /// Logs in with these level records and loads the lobby.
  void Load(std::vector<account::LevelData> levels, int reached = 1) {
    account::LoginData login;
    login.body.emplace().gameData.emplace().levelData = std::move(levels);
    Account().LoginData = std::move(login);
    PlayerData::LockLevelCount = reached;
    PlayerData::NowSelectLevel = 1;
    PlayerData::Energy = 30;
    PlayerData::PlayerLevel = 1;
    PlayerData::curExp = 0;
    PlayerData::totalExp = 300;
    engine::SceneTree::Get().LoadNow("Lobby");
    Run(1.f);
  }
  /// Game time in quarter seconds, each answer in before the frame that handles it.
  static void Run(float seconds) {
    for (float run = 0.f; run < seconds; run += 0.25f) {
      Seconds(0.25f);
      Settle();
    }
  }
  static LobbyUIController& Lobby() { return *LobbyUIController::Instance; }
  static LobbyView& Home() { return *Lobby().LobbyView; }
  static engine::ui::Button& Start() { return engine::scenes::Find("Btn_StartGame")->Require<engine::ui::Button>(); }
  std::size_t SentTo(const std::string& path) const {
    std::size_t count = 0;
    for (const auto& request : server->Requests()) count += request.path == path;
    return count;
  }
  static int Bars() { return static_cast<int>(Home().BarTra->GetAllInChildren<MoveBar>(true).size()); }
};

inline account::LevelData Level(int level, const char* box, int survival) {
  return {.level = level, .gameResult = 0, .survivalTime = survival, .box = box};
}

}  // namespace game::testing
