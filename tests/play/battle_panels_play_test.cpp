// The battle's pausing panels in the real game, driven by touch: a level-up's cards raise the weapon picked and the
// battle resumes; an altar and a chest taken together open their panels one after the other, never both at once.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../battle/director/battle_scene_director.h"
#include "battle/director/game_manager.h"
#include "battle/heroes/hero_manager.h"
#include "battle/ui/altar_panel.h"
#include "battle/ui/card_item.h"
#include "battle/ui/card_look.h"
#include "battle/ui/card_pool_data.h"
#include "battle/ui/lvup_controller.h"
#include "battle/ui/reward_panel.h"
#include "battle/ui/ui_manager.h"
#include "drive/driver.h"
#include "engine/core/error.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_tree.h"

namespace game {
namespace {

class BattlePanelsPlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::TakeErrors();
    std::string error;
    driver = drive::Driver::Open({}, error);
    ASSERT_TRUE(driver) << error;
    // Straight into the battle, whatever an earlier test left in the player's state.
    LoadBattleScene();
    ASSERT_TRUE(Run("wait 2"));
  }
  void TearDown() override {
    driver.reset();
    EXPECT_EQ(engine::ErrorCount(), 0);
  }
  bool Run(const std::string& line) {
    const drive::Outcome outcome = driver->Run(line);
    EXPECT_TRUE(outcome.ok) << line << ": " << outcome.error;
    return outcome.ok;
  }
  /// The level held of a weapon or a buff; 0 when not held.
  static int HeldLevel(const std::string& id) {
    const HeroManager& heroes = *HeroManager::Instance;
    for (const LvupItem& item : card_look::IsWeapon(id) ? heroes.HeroWeapons : heroes.HeroBuffs) {
      if (item.WeaponID == id) return item.Lv;
    }
    return 0;
  }
  static bool Shown(engine::Behaviour* panel) { return panel && panel->object().ActiveSelf(); }

  std::unique_ptr<drive::Driver> driver;
};

TEST_F(BattlePanelsPlayTest, APickRaisesWhatItOffersOnceAndTheBattleResumes) {
  ASSERT_TRUE(Run("key U"));
  ASSERT_TRUE(Run("wait 1"));
  LvupController* panel = LvupController::Instance.Get();
  ASSERT_TRUE(Shown(panel));
  EXPECT_EQ(engine::game_time::Scale(), 0.f);
  const std::string picked = panel->cardItems[0]->itemID;
  const int before = HeldLevel(picked);

  ASSERT_TRUE(Run("tap Canvas/LvupPanel/trans_reward/Card1"));
  // A second tap on another card, or a reroll, after the pick gives nothing more.
  driver->Run("tap Canvas/LvupPanel/trans_reward/Card2");
  driver->Run("tap Canvas/LvupPanel/btn_Refresh");
  ASSERT_TRUE(Run("wait 1.5"));
  EXPECT_EQ(HeldLevel(picked), before + 1) << picked;
  EXPECT_FALSE(Shown(panel));
  EXPECT_GT(engine::game_time::Scale(), 0.f);
}

TEST_F(BattlePanelsPlayTest, AnAltarAndAChestOpenOneAfterTheOther) {
  ASSERT_TRUE(Run("key A"));
  ASSERT_TRUE(Run("key R"));
  ASSERT_TRUE(Run("wait 1"));
  AltarPanel* altar = AltarPanel::Instance.Get();
  RewardPanel* wheel = UIManager::Instance->rewardPanel.Get();
  ASSERT_TRUE(Shown(altar));
  EXPECT_FALSE(Shown(wheel));

  ASSERT_TRUE(Run("tap Canvas/AltarPanel/Choice/obj_Button/btn_Free"));
  ASSERT_TRUE(Run("wait 1.5"));
  ASSERT_TRUE(Run("tap Canvas/AltarPanel/btn_Confirm"));
  ASSERT_TRUE(Run("wait 1"));
  EXPECT_FALSE(Shown(altar));
  ASSERT_TRUE(Shown(wheel));
  // The wheel opened behind the altar holds the battle too.
  EXPECT_EQ(engine::game_time::Scale(), 0.f);

  ASSERT_TRUE(Run("tap Canvas/RewardPanel/spinGO/btnSpin/btnGO"));
  ASSERT_TRUE(Run("wait 5"));
  ASSERT_TRUE(Run("tap Canvas/RewardPanel/rewardGO/spinBtnGO"));
  ASSERT_TRUE(Run("wait 1"));
  EXPECT_FALSE(Shown(wheel));
  EXPECT_GT(engine::game_time::Scale(), 0.f);
}

TEST_F(BattlePanelsPlayTest, NoPanelOpensOrResumesTheBattleOnceItIsOver) {
  GameManager::GameStateProxy = GameState::Over;
  ASSERT_TRUE(Run("key U"));
  ASSERT_TRUE(Run("key R"));
  ASSERT_TRUE(Run("wait 2"));
  EXPECT_FALSE(Shown(LvupController::Instance.Get()));
  EXPECT_FALSE(Shown(UIManager::Instance->rewardPanel.Get()));
  EXPECT_EQ(engine::game_time::Scale(), 0.f);
  GameManager::GameStateProxy = GameState::Playing;
}

TEST_F(BattlePanelsPlayTest, TooFewCardsAndAnEmptyWheelLetTheBattleGoOn) {
  // One card left: the panel offers it alone.
  CardPoolData::LvupList.erase(CardPoolData::LvupList.begin() + 1, CardPoolData::LvupList.end());
  ASSERT_TRUE(Run("key U"));
  ASSERT_TRUE(Run("wait 1"));
  LvupController* panel = LvupController::Instance.Get();
  ASSERT_TRUE(Shown(panel));
  EXPECT_FALSE(panel->cardItems[1]->object().ActiveSelf());
  ASSERT_TRUE(Run("tap Canvas/LvupPanel/trans_reward/Card1"));
  ASSERT_TRUE(Run("wait 1.5"));
  EXPECT_GT(engine::game_time::Scale(), 0.f);

  // Nothing left to offer or to win: no panel, and the battle runs on.
  CardPoolData::LvupList.clear();
  CardPoolData::RewardList.clear();
  ASSERT_TRUE(Run("key U"));
  ASSERT_TRUE(Run("key R"));
  ASSERT_TRUE(Run("wait 1"));
  EXPECT_FALSE(Shown(panel));
  EXPECT_FALSE(Shown(UIManager::Instance->rewardPanel.Get()));
  EXPECT_GT(engine::game_time::Scale(), 0.f);
}

}  // namespace
}  // namespace game
