// The driver's prepared veteran account through the whole game: it logs in to the game's own server, skips every
// tutorial into the lobby, and the wallet the game shows is the one the server's books hold.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "engine/core/error.h"
#include "foundation/state/player_data.h"
#include "lobby/collection/role_item.h"

namespace {

TEST(VeteranTest, TheVeteranLogsInToTheLobbyWithTheServersWallet) {
  engine::TakeErrors();
  // The guides are class-wide; a run in the same process as another starts them afresh.
  for (const auto& [name, done] : game::PlayerData::NoviceGuide) game::PlayerData::NoviceGuide[name] = 0;
  std::string error;
  auto driver = drive::Driver::Open({.account = "veteran"}, error);
  ASSERT_TRUE(driver) << error;
  const drive::Outcome reached = driver->Run("until Lobby 60");
  ASSERT_TRUE(reached.ok) << reached.error;
  driver->Seconds(1.f);

  const nlohmann::json state = nlohmann::json::parse(driver->State());
  ASSERT_TRUE(state.contains("server_wallet")) << state.dump();
  EXPECT_EQ(state["wallet"], state["server_wallet"]);
  EXPECT_GE(state["wallet"]["coins"].get<int>(), 1'000'000) << "ample funds";
  EXPECT_GE(state["wallet"]["gems"].get<int>(), 10'000);
  EXPECT_GT(state["chapter"].get<int>(), 1) << "every level open";
  EXPECT_EQ(game::PlayerData::NoviceGuide["guide_artifact"], 1) << "the tutorials are done";
  // The lobby builds the cards with itself, hidden: the totals of the next battle count the hero in use and its gear
  // before any collection screen is opened.
  ASSERT_TRUE(game::PlayerData::NowUseRoleItem);
  EXPECT_EQ(game::PlayerData::NowUseRoleItem->CharId, game::PlayerData::NowUseRoleCharId.value_or(""));
  driver.reset();
  EXPECT_TRUE(engine::TakeErrors().empty());
}

}  // namespace
