// Whole battles without story rows, played to their end by the autoplayer with the hero invincible and every
// passive weapon raised: boss rushes whose rounds bring one boss and two at once, and a gold level.
#include <gtest/gtest.h>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "battle/entities/battle_world.h"
#include "battle_play_fixture.h"
#include "drive/driver.h"
#include "engine/core/error.h"
#include "engine/scene/game_time.h"
#include "foundation/state/glabol_data.h"
#include "foundation/state/player_data.h"

namespace game {
namespace {

struct WholeBattle {
  std::string name;
  /// The driver's words: battle kind and level.
  int kind;
  int level;
  /// Bosses that fall on the way.
  int bosses;
};

class WholeBattlePlay : public testing::BattlePlayTest, public ::testing::WithParamInterface<WholeBattle> {
 protected:
  /// One driver line; false, and the test failed, when it did not succeed.
  bool Step(const std::string& line) {
    const drive::Outcome outcome = driver->Run(line);
    EXPECT_TRUE(outcome.ok) << line << ": " << outcome.error;
    return outcome.ok;
  }
};

TEST_P(WholeBattlePlay, IsPlayedToItsWin) {
  const WholeBattle& battle = GetParam();
  engine::TakeErrors();
  std::string error;
  driver = drive::Driver::Open({.account = "veteran"}, error);
  ASSERT_TRUE(driver) << error;
  ASSERT_TRUE(Step("until Lobby"));
  ASSERT_TRUE(Step(fmt::format("battle {} {} 5", battle.kind, battle.level)));
  ASSERT_TRUE(Step("key I"));
  ASSERT_TRUE(Step("key P"));
  nlohmann::json state;
  for (int step = 0; step < 200; ++step) {
    if (!Step("play 4")) break;
    state = nlohmann::json::parse(driver->State())["battle"];
    if (state["result"] != "") break;
  }
  EXPECT_EQ(state["result"], "win");
  EXPECT_EQ(state["bosses"], battle.bosses);
}

INSTANTIATE_TEST_SUITE_P(Battles, WholeBattlePlay,
                         ::testing::Values(  // One boss, then a pair, then the punching mole.
                             WholeBattle{"RushOfOneAndTwo", 3, 1, 4},
                             // The lantern alone, then two pairs of the later bosses.
                             WholeBattle{"RushOfLaterPairs", 3, 11, 5},
                             // After a rush's win, in the same process.
                             WholeBattle{"GoldLevel", 2, 1, 0}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace game
