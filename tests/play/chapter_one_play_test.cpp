// The first chapter played through in the real game by the autoplayer, the hero invincible and every weapon raised:
// its rows bring the big waves, elites, traps and chests, the markers point at what lies out of view, the three
// bosses fall, and the win reaches the server.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "../battle/director/battle_scene_director.h"
#include "battle/director/enemies/elite_base.h"
#include "battle/director/level_manager.h"
#include "battle/entities/battle_world.h"
#include "battle/entities/components/hazard_components.h"
#include "battle/entities/target_icon_controller.h"
#include "battle/ui/ui_manager.h"
#include "drive/driver.h"
#include "engine/core/error.h"
#include "engine/ecs/world.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"

namespace game {
namespace {

TEST(ChapterOnePlayTest, TheChapterIsPlayedToItsThirdBossAndTheWinReachesTheServer) {
  engine::TakeErrors();
  ForgetGuides();
  std::string error;
  std::unique_ptr<drive::Driver> driver = drive::Driver::Open({.account = "veteran"}, error);
  ASSERT_TRUE(driver) << error;
  const auto run = [&](const std::string& line) {
    const drive::Outcome outcome = driver->Run(line);
    EXPECT_TRUE(outcome.ok) << line << ": " << outcome.error;
    return outcome.ok;
  };
  const auto state = [&] { return nlohmann::json::parse(driver->State()); };
  ASSERT_TRUE(run("until Lobby"));
  const int coinsBefore = state()["server_wallet"]["coins"];
  ASSERT_TRUE(run("battle 1 1 5"));
  ASSERT_TRUE(run("key I"));
  ASSERT_TRUE(run("key P"));

  bool elite = false, trap = false, chest = false, marker = false;
  nlohmann::json battle;
  // The rows last 445 s; the bosses fall fast to raised weapons.
  for (int step = 0; step < 160; ++step) {
    if (!run("play 4")) break;
    battle = state()["battle"];
    if (battle["result"] != "") break;
    elite = elite || engine::scenes::FindBehaviour<EliteBase>() != nullptr;
    trap = trap || battle_world::Get().Count<TrapTag>() > 0;
    chest = chest || !TargetIconController::Instance().ItemTreasureDatas.empty();
    const UIManager& hub = *UIManager::Instance;
    for (const auto* rect : {&hub.TargetMagnetRect, &hub.TargetTreasureRect, &hub.TargetAltarRect}) {
      marker = marker || (*rect)->transform().AnchoredPosition() != TargetIconController::kAway;
    }
  }
  EXPECT_EQ(battle["result"], "win");
  EXPECT_EQ(battle["bosses"], 3);
  EXPECT_EQ(LevelManager::Instance->WavingIndex(), 2);
  EXPECT_TRUE(elite);
  EXPECT_TRUE(trap);
  EXPECT_TRUE(chest);
  EXPECT_TRUE(marker);
  EXPECT_GT(state()["server_wallet"]["coins"].get<int>(), coinsBefore);

  driver.reset();
  engine::game_time::SetScale(1.f);
  battle_world::Reset();
  ForgetGuides();
  EXPECT_EQ(engine::ErrorCount(), 0);
}

}  // namespace
}  // namespace game
