// The battle's end in the real game, run by the driver from a new account's first battle: the hero's fall opens the
// revive dialog, which ignores presses before it is ready and holds its countdown while a video plays; a lost
// battle reaches the server once and shows its lose screen, also for an answer without the level's record; the
// autoplayer plays the same run for the same seed.
#include <nlohmann/json.hpp>

#include "battle/ui/game_over_panel.h"
#include "battle_play_fixture.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/state/props_data.h"
#include "lobby/collection/equip_item.h"
#include "lobby/shell/rward_item.h"
#include "net/account/account_manager.h"

namespace game {
namespace {

class BattleEndTest : public testing::BattlePlayTest {
 protected:
  void Open(std::uint64_t seed = 1) {
    BattlePlayTest::Open(seed);
    // Past the iris, which takes the touches while it opens.
    Run("play 2");
  }
};

TEST_F(BattleEndTest, AFallOpensTheReviveDialogAndItsCountdownLosesTheBattleOnceOnTheServer) {
  Open();
  ChangeUI& dialog = Dialog();
  // Before the dialog is ready, its buttons do nothing.
  dialog.gameover();
  dialog.OnClickBtnRes();
  EXPECT_FALSE(UIManager::Instance->BattleEnded());
  EXPECT_EQ(dialog.Chance(), 2);

  Fall();
  Run("wait 0.5");
  EXPECT_TRUE(dialog.Deciding());
  EXPECT_EQ(dialog.Chance(), 0);
  Run("wait 11");
  EXPECT_EQ(Battle()["result"], "lose");
  ASSERT_TRUE(AccountManager::Instance().LevelClearingData);
  // A battle ends once: a later win neither reports nor shows.
  UIManager::Instance->CallGameWinWindow();
  Run("wait 3");
  EXPECT_EQ(Battle()["result"], "lose");
  Run("leave");
  EXPECT_EQ(nlohmann::json::parse(driver->State())["scene"], "Lobby");
}

TEST_F(BattleEndTest, TheCountdownHoldsWhileTheVideoPlaysAndItsRewardRevives) {
  Open();
  Fall();
  // Late in the countdown: a countdown that ran on would lose the battle before the video pays.
  Run("wait 8.5");
  ASSERT_TRUE(Dialog().Deciding());
  Run("tap Canvas/ChancePanel/Body/adsBtn");
  Run("wait 8");
  EXPECT_EQ(Battle()["result"], "");
  EXPECT_GT(HeroManager::Instance->HeroBaseProxy->CurHp(), 0);
  EXPECT_EQ(Dialog().ResAds(), 0);
  // The second fall has no opening left and loses at once.
  Fall();
  Run("wait 1");
  EXPECT_EQ(Battle()["result"], "lose");
}

TEST_F(BattleEndTest, TheLoseScreenFillsInWithoutTheLevelsRecord) {
  Open();
  Fall();
  Run("wait 0.5");
  Run("tap Canvas/ChancePanel/Body/Close");
  Run("wait 1");
  auto& answer = AccountManager::Instance().LevelClearingData;
  ASSERT_TRUE(answer && answer->body);
  answer->body->levelData.reset();
  UIManager::Instance->gameoverGO->Require<GameOverPanel>().Init();
  Run("wait 4");
  engine::Object* best = UIManager::Instance->gameoverGO->FindDescendant("bestTime");
  ASSERT_NE(best, nullptr);
  EXPECT_EQ(best->Require<engine::ui::Text>().GetText(), GameOverPanel::kNoBestTime);
}

TEST_F(BattleEndTest, TheRewardListShowsABlueprintsGainAndAPieceOnItsOwnCardThatTakesNoTap) {
  Open();
  Fall();
  Run("wait 0.5");
  Run("tap Canvas/ChancePanel/Body/Close");
  Run("wait 1");
  ASSERT_TRUE(PlayerData::PropsData);
  constexpr int kGloves = 3;
  PlayerData::PropsData->changeDrawings(kGloves, 5 - PlayerData::PropsData->GetDrawingsNumber(kGloves));
  // The blueprint entry carries the slot's new total; the piece is what the battle found.
  account::Reward reward;
  reward.backpack = std::vector<account::Backpack>{
      {.type = account::kBackpackBlueprint, .subtype = kGloves, .amount = 7},
      {.id = 77, .itemId = "G201", .type = 2, .subtype = 2, .quality = 30, .lv = 3, .amount = 1}};
  engine::Object& lose = *UIManager::Instance->gameoverGO;
  engine::Object* icon = lose.FindDescendant("rewardItem");
  engine::Object* card = lose.FindDescendant("equipItem");
  ASSERT_TRUE(icon && card);
  engine::Object& list = engine::Object::Create("list");
  UIManager::Instance->ShowRewardItem(reward, *icon, card, list);

  ASSERT_EQ(list.ChildCount(), 2);
  const RwardItem& blueprints = list.Child(0).Require<RwardItem>();
  EXPECT_EQ(blueprints.ItemId, kGloves + 4);
  EXPECT_EQ(blueprints.Number, 2);
  EXPECT_EQ(PlayerData::PropsData->GetDrawingsNumber(kGloves), 7);
  const EquipItem& piece = list.Child(1).Require<EquipItem>();
  EXPECT_EQ(piece.ItemId, 77);
  EXPECT_EQ(piece.WeaponId, "G201");
  EXPECT_EQ(piece.level, 3);
  EXPECT_EQ(static_cast<int>(piece.QualityType), 30);
  engine::Object* tap = list.Child(1).FindDescendant("Btn_click");
  ASSERT_NE(tap, nullptr);
  EXPECT_FALSE(tap->Require<engine::ui::Button>().interactable);
}

TEST_F(BattleEndTest, TheAutoplayerPlaysTheSameRunForTheSameSeed) {
  std::string checksums[2];
  for (std::string& checksum : checksums) {
    // The tutorial's guide keeps what it has shown for the whole process, so each run is a player past it, who
    // starts the battle from the lobby.
    PlayerData::NoviceGuide["guide_control"] = 1;
    engine::TakeErrors();
    std::string error;
    driver = drive::Driver::Open({.seed = 7}, error);
    ASSERT_TRUE(driver) << error;
    Run("until Lobby");
    Run("battle 1 1 5");
    Run("play 20");
    checksum = Battle()["checksum"];
    Close();
  }
  EXPECT_EQ(checksums[0], checksums[1]);
}

}  // namespace
}  // namespace game
