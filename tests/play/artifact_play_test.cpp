// The veteran's artifacts through the whole game, by taps: an artifact raised in the museum and swapped into the
// loadout fights the next battle at its new level, the loadout and the level survive a restart, and client and
// server agree on coins, gems and artifacts all the way. Pictures are kept for a person to look at when
// HORDEFALL_SHOTS names a folder.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "battle/entities/battle_world.h"
#include "battle/ui/card_pool_data.h"
#include "drive/driver.h"
#include "engine/core/error.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "foundation/state/museum_data.h"
#include "foundation/state/player_data.h"
#include "lobby/collection/layout_treasure_view.h"
#include "lobby/collection/museum_view.h"
#include "lobby/collection/treasure_item.h"
#include "net/account/account_manager.h"

namespace {

/// The veteran's lightning artifact stands at level 4 with its goal met; its museum id is its weapon number.
constexpr const char* kRaised = "W004";
constexpr int kRaisedMuseumId = 4;
constexpr int kRaisedLevel = 5;
constexpr const char* kViews = "Canvas/Lobby/Views/";

class ArtifactPlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::TakeErrors();
    folder = std::filesystem::temp_directory_path() / fmt::format("hordefall-artifacts-{}", ::getpid());
    std::filesystem::remove_all(folder);
    Open();
  }
  void TearDown() override {
    driver.reset();
    game::PlayerData::NowUseTreasure.clear();
    game::PlayerData::Coin = game::PlayerData::Gem = game::PlayerData::Energy = 0;
    engine::game_time::SetScale(1.f);
    game::battle_world::Reset();
    std::filesystem::remove_all(folder);
    EXPECT_EQ(engine::ErrorCount(), 0);
  }
  /// A launch: the game's state is static, so what a new process would not hold is dropped first.
  void Open() {
    driver.reset();
    game::PlayerData::NowUseTreasure.clear();
    std::string error;
    driver = drive::Driver::Open({.dataFolder = folder.string(), .account = "veteran"}, error);
    ASSERT_TRUE(driver) << error;
    Run("until Lobby 60\nwait 3");
    if (engine::Object* patrol = engine::scenes::Find("Canvas/Lobby/PatrolPanel");
        patrol && patrol->ActiveInHierarchy()) {
      Run("tap Canvas/Lobby/PatrolPanel/Body/Button_close\nwait 1");
    }
  }
  void Run(std::string_view script) {
    std::string error;
    EXPECT_TRUE(driver->RunScript(
        script, [](const std::string&) {}, error))
        << error;
  }
  void Tap(const std::string& path) { Run(fmt::format("tap {}{}\nwait 1", kViews, path)); }
  void Shot(const char* name) {
    if (const char* keep = std::getenv("HORDEFALL_SHOTS")) Run(fmt::format("shot {}/{}.png", keep, name));
  }
  /// Cells share their names, as the tutorial finds them by name; the one a test means to tap gets its own.
  static void Name(const std::vector<engine::Ref<game::TreasureItem>>& cells, const char* id, const char* name) {
    for (const auto& cell : cells) {
      if (cell->charId == id) cell->object().SetName(name);
    }
  }
  template <class View>
  static View& ViewAt(const char* name) {
    return engine::scenes::Find(fmt::format("{}{}", kViews, name))->Require<View>();
  }
  static std::vector<std::string> InUse() {
    std::vector<std::string> ids;
    for (const auto& treasure : game::PlayerData::NowUseTreasure) ids.push_back(treasure.CharId);
    return ids;
  }
  static const game::account::Artifact& Kept(const char* id) {
    for (const auto& artifact : *game::AccountManager::Instance().ArtifactData->body->artifact) {
      if (artifact.id == id) return artifact;
    }
    throw std::runtime_error(fmt::format("no artifact {}", id));
  }
  void ExpectBooksAgree() {
    const nlohmann::json state = nlohmann::json::parse(driver->State());
    EXPECT_EQ(state["wallet"], state["server_wallet"]);
  }

  std::filesystem::path folder;
  std::unique_ptr<drive::Driver> driver;
};

TEST_F(ArtifactPlayTest, ARaisedArtifactSwappedIntoTheLoadoutFightsTheNextBattleAndSurvivesARestart) {
  Run("tap Canvas/Lobby/DownBtns/Row/Base/btn\nwait 1");
  Tap("BaseView/btn_Museum");
  const engine::Object* baseDot = engine::scenes::Find("Canvas/Lobby")->FindChild("DownBtns/Row/Base/btn/Icon/redDot");
  ASSERT_NE(baseDot, nullptr);
  EXPECT_TRUE(baseDot->ActiveSelf()) << "leaving the Base view with an artifact to raise marks its tab";
  Tap("LayoutTreasureView/Top/btn_Collection");
  Name(ViewAt<game::MuseumView>("MuseumView").Weapons, kRaised, "Raised");
  Tap("MuseumView/Grid/Content/Raised/btn_Select");
  Shot("artifact-museum-picked");
  Tap("MuseumView/Card/btn_Upgrade");
  Shot("artifact-museum-raised");
  EXPECT_EQ(Kept(kRaised).level, kRaisedLevel);

  Tap("MuseumView/Top/btn_Exit");
  const std::vector<std::string> before = InUse();
  ASSERT_FALSE(before.empty());
  const std::string leaving = before.front();
  Name(ViewAt<game::LayoutTreasureView>("LayoutTreasureView").Weapons, kRaised, "Entering");
  Tap("LayoutTreasureView/Grid/Content/Entering/btn_Select");
  Tap("LayoutTreasureView/SelectPanel/btn_Use");
  Shot("artifact-loadout-use");
  // The first weapon place in use takes the raised artifact.
  Tap("LayoutTreasureView/useWeapon/Cells/TreasureItem/btn_Select");
  Run("wait 1");
  Shot("artifact-loadout-swapped");
  std::vector<std::string> expected = before;
  expected.front() = kRaised;
  EXPECT_EQ(InUse(), expected);
  EXPECT_EQ(Kept(kRaised).status, 1);
  EXPECT_EQ(Kept(leaving.c_str()).status, 0);
  ExpectBooksAgree();

  Tap("LayoutTreasureView/Top/btn_Exit");
  Run("battle 1 1 1");
  ASSERT_EQ(engine::scenes::Current().Name(), "Game");
  // The battle's cards are dealt once its interface has started.
  Run("wait 1");
  EXPECT_EQ(game::MuseumData::MuseumWeaponLv[kRaisedMuseumId], kRaisedLevel) << "the battle fights at the new level";
  const auto offered = [](const std::string& id) {
    return std::ranges::any_of(game::CardPoolData::LvupList, [&](const auto& item) { return item.WeaponID == id; });
  };
  EXPECT_TRUE(offered(kRaised)) << "the entering artifact joins the battle's cards";
  EXPECT_FALSE(offered(leaving)) << "the one that left does not";
  game::AccountManager::Instance().LevelClearing(1, 1, 0, 30, 10, 0,
                                                 engine::Action::Unowned([] { engine::scenes::Load("Lobby"); }));
  Run("until Lobby 60\nwait 2");
  ExpectBooksAgree();

  Open();
  // A new launch reads the loadout in the server's order.
  std::vector<std::string> relaunched = InUse();
  std::ranges::sort(relaunched);
  std::ranges::sort(expected);
  EXPECT_EQ(relaunched, expected) << "the loadout comes back from the server";
  EXPECT_EQ(Kept(kRaised).level, kRaisedLevel);
  ExpectBooksAgree();
}

}  // namespace
