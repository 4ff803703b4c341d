// A new account's road through the real game and its server, by touch alone: each tutorial as its mask points the
// way, each notice closed as a player closes it. The battles are cut short: a few seconds of the autoplayer, then
// the battle ends with the time it lasted set (the shop waits for three minutes of chapter 1). At every step the
// mask's hole must lie over a button that takes the tap, and no other button may take one; a restart must never
// leave the player behind a mask.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/entities/battle_world.h"
#include "battle/heroes/hero_base.h"
#include "battle/heroes/hero_manager.h"
#include "battle/ui/ui_manager.h"
#include "drive/driver.h"
#include "engine/core/error.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "foundation/services/guide/guide_mask.h"
#include "foundation/services/language/multilingual_manager.h"
#include "foundation/state/glabol_data.h"
#include "foundation/state/player_data.h"
#include "lobby/challenges/char_ads_free_panel.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby/shell/lobby_view.h"
#include "lobby/shop_tasks/shop/shop_view.h"
#include "platform/preferences/preferences.h"

namespace game {
namespace {

/// The closes of what opens by itself on the road: the box, notices, the level-up and the one-time gift.
constexpr const char* kSelfOpened[] = {
    "Canvas/Lobby/CharShowPanel/btn_Close",      "Canvas/Lobby/OpenBoxPanel/button_close",
    "Canvas/Lobby/LevelUpPanel/Body/btn_Close",  "Canvas/Lobby/UnLockTipPanel/Card/btn_Close",
    "Canvas/Lobby/RewardOnLobbyPanel/Btn_close", "Canvas/Lobby/FirstPurchasePanel/Body/btn_close",
    "Canvas/Lobby/NoviceTaskPanel/Body/Close",   "Canvas/Lobby/DailyRewardPanel/Body/Close",
    "Canvas/Lobby/RookiePanel/Body/Close"};

/// The first chapter with a trial hero.
constexpr int kTrialChapter = 4;

class NewPlayerRoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::TakeErrors();
    folder = std::filesystem::temp_directory_path() / fmt::format("hordefall-new-road-{}", ::getpid());
    std::filesystem::remove_all(folder);
    // HORDEFALL_SHOT_LANGUAGE=zh takes the pictures in Chinese.
    if (const char* language = std::getenv("HORDEFALL_SHOT_LANGUAGE")) {
      const std::string system = std::string(language) == "zh" ? "zh-CN" : "en-GB";
      MultilingualManager::systemLanguage = [system] { return system; };
    }
  }
  void TearDown() override {
    driver.reset();
    MultilingualManager::systemLanguage = {};
    // The next whole-game run in this process starts from nothing, as a launch does.
    PlayerData::Coin = PlayerData::Gem = PlayerData::Energy = 0;
    PlayerData::LockLevelCount = PlayerData::NowSelectLevel = 1;
    engine::game_time::SetScale(1.f);
    battle_world::Reset();
    GlabolData::CurMapKind = 1;
    GlabolData::CurMapID = 1;
    for (const auto& [guide, done] : std::vector(PlayerData::NoviceGuide.begin(), PlayerData::NoviceGuide.end())) {
      PlayerData::NoviceGuide[guide] = 0;
    }
    std::filesystem::remove_all(folder);
    EXPECT_EQ(engine::ErrorCount(), 0);
  }

  /// A launch on the same folder: a restart keeps the account and the device's preferences.
  void Launch() {
    driver.reset();
    stepsFollowed = 0;
    std::string error;
    driver = drive::Driver::Open({.dataFolder = folder.string()}, error);
    ASSERT_TRUE(driver) << error;
  }
  void Run(const std::string& line) {
    const drive::Outcome outcome = driver->Run(line);
    ASSERT_TRUE(outcome.ok) << line << ": " << outcome.error;
  }
  void Shot(const std::string& name) {
    if (const char* keep = std::getenv("HORDEFALL_SHOTS")) Run(fmt::format("shot {}/{}.png", keep, name));
  }

  /// The shown step's hole, in canvas units, once it has closed in on its control.
  static std::optional<engine::Rect> Hole() {
    const GuideMask* mask = GuideMask::Self.Get();
    if (!mask || !mask->IsActive()) return std::nullopt;
    if (const engine::Object* moving = mask->object().FindChild("ClickMask"); moving && moving->ActiveSelf()) {
      return std::nullopt;
    }
    const engine::Vec2 min = mask->transform().TransformPoint(mask->TargetMin());
    const engine::Vec2 max = mask->transform().TransformPoint(mask->TargetMax());
    if (max.x - min.x <= 0.f || max.y - min.y <= 0.f) return std::nullopt;
    return engine::Rect{min, max};
  }
  static bool MaskUp() { return GuideMask::Self && GuideMask::Self->IsActive(); }

  /// The step on screen: its hole lies over exactly the buttons that take a tap now. Taps the first of them.
  void FollowStep() {
    const engine::Rect hole = *Hole();
    std::vector<std::string> inside;
    for (const std::string& path : drive::Driver::TappableButtons()) {
      const engine::Object* button = engine::scenes::Find(path);
      engine::Vec2 corners[4];
      button->transform().WorldCorners(corners);
      const engine::Vec2 middle = (corners[0] + corners[2]) * 0.5f;
      EXPECT_TRUE(hole.Contains(middle)) << path << " takes a tap outside the hole";
      if (hole.Contains(middle)) inside.push_back(path);
    }
    const std::string step = CurrentStep();
    if (inside.empty()) Shot("no-button-" + step);
    ASSERT_FALSE(inside.empty()) << "the hole of " << step << " is over no live button";
    followed.push_back(step);
    Shot(step);
    Run("tap " + inside.front());
  }
  /// "guide_shop-1": the guide whose stored step has just moved.
  std::string CurrentStep() const {
    for (const auto& [guide, done] : PlayerData::NoviceGuide) {
      if (done != 0) continue;
      const int next = platform::preferences::GetInt(guide, 0);
      if (next != lastSeen[guide]) {
        lastSeen[guide] = next;
        return fmt::format("{}-{}", guide, next - 1);
      }
    }
    return "guide-?";
  }

  /// Touches on as a player would until `done` holds: a tutorial step is followed, what opened by itself is closed.
  /// Fails when the lobby sits still behind a mask, or `done` never comes.
  void Advance(const std::function<bool()>& done, const char* what, float seconds = 60.f) {
    SCOPED_TRACE(what);
    float stillBehindMask = 0.f;
    for (float waited = 0.f; !done(); waited += kPoll) {
      if (waited >= seconds) Shot("never-reached");
      ASSERT_LT(waited, seconds) << "never reached: " << what << "; draw " << ShopView::GuideDrawType << " "
                                 << platform::preferences::GetInt("guide_shop") << " "
                                 << platform::preferences::GetInt("guide_equipment") << "; " << driver->State();
      if (Hole() && StepsShown() > stepsFollowed) {
        stepsFollowed = StepsShown();
        FollowStep();
        if (::testing::Test::HasFatalFailure()) return;
        stillBehindMask = 0.f;
      } else if (const char* close = SelfOpenedClose()) {
        Run(std::string("tap ") + close);
      } else if (MaskUp()) {
        stillBehindMask += kPoll;
        ASSERT_LT(stillBehindMask, 3.f) << "the mask stays up with no hole to tap";
      }
      driver->Seconds(kPoll);
    }
  }
  static const char* SelfOpenedClose() {
    const std::vector<std::string> live = drive::Driver::TappableButtons();
    for (const char* close : kSelfOpened) {
      const engine::Object* button = engine::scenes::Find(close);
      // A pop-up still popping in is left to grow.
      if (button && button->transform().LocalScale().x >= 1.f && std::ranges::find(live, close) != live.end()) {
        return close;
      }
    }
    return nullptr;
  }
  /// Grows by one with each tutorial step shown: until it grows, the hole still shows the step already followed.
  static int StepsShown() {
    int shown = 0;
    for (const auto& [guide, done] : PlayerData::NoviceGuide) shown += platform::preferences::GetInt(guide, 0);
    return shown;
  }
  /// That step of the guide has been shown (it is the guide's next one no more).
  static bool StepDue(const char* guide, int step) { return platform::preferences::GetInt(guide, 0) > step; }
  /// A restart: the process's state starts again from the login, the device keeps its preferences.
  void Restart() {
    ShopView::GuideDrawType = ShopView::SecondDrawType = 0;
    ShopView::isFirstDraw = false;
    Launch();
    Run("until Lobby 60");
    for (const char* guide : {"guide_shop", "guide_equipment", "guide_character", "guide_artifact"}) {
      lastSeen[guide] = platform::preferences::GetInt(guide, 0);
    }
    stepsFollowed = StepsShown();
  }
  static bool Done(const char* guide) { return PlayerData::NoviceGuide[guide] == 1; }
  static bool LobbyIdle() {
    const LobbyUIController* lobby = LobbyUIController::Instance.Get();
    return engine::scenes::Current().Name() == "Lobby" && lobby && lobby->LobbyView &&
           lobby->LobbyView->StartUpDone() && !lobby->HasPanelActive() && !MaskUp();
  }

  static constexpr float kPoll = 0.1f;
  std::filesystem::path folder;
  std::unique_ptr<drive::Driver> driver;
  std::vector<std::string> followed;
  int stepsFollowed = 0;
  mutable std::map<std::string, int, std::less<>> lastSeen;
};

TEST_F(NewPlayerRoadTest, ANewPlayerIsLedByTouchThroughTheTalentShopAndGearTutorials) {
  Launch();
  // The first launch goes straight into chapter 1; it is lost after three minutes.
  Run("until Game");
  UIManager::Instance->SetPassTime(200);
  Run("play 3");
  UIManager::Instance->SetPassTime(200);
  HeroManager::Instance->HeroBaseProxy->HpChange(1'000'000);
  Run("wait 12");
  Run("leave");
  ASSERT_EQ(engine::scenes::Current().Name(), "Lobby");
  Run("wait 1");
  ASSERT_FALSE(PlayerData::AllLevelMap.empty());
  EXPECT_GE(PlayerData::AllLevelMap.front().Record, 180) << "chapter 1 lasted three minutes";

  // The chests, the talents, then the shop: its key draw brings equipment, whose tutorial ends on the Battle tab.
  ASSERT_NO_FATAL_FAILURE(Advance([] { return Done("guide_talent"); }, "the talent tutorial"));
  ASSERT_NO_FATAL_FAILURE(Advance([] { return Done("guide_shop"); }, "the shop tutorial"));
  ASSERT_NO_FATAL_FAILURE(Advance([] { return StepDue("guide_equipment", 4); }, "the equipment tutorial's wear"));
  // A later draw or a restart forgets what the guided draw brought; the last step still ends the tutorial.
  ShopView::GuideDrawType = 0;
  ASSERT_NO_FATAL_FAILURE(Advance([] { return Done("guide_equipment"); }, "the equipment tutorial"));
  ASSERT_NO_FATAL_FAILURE(Advance(LobbyIdle, "the lobby after the equipment"));
  // Restarted on the home screen with the gear tutorial behind: the lobby comes up with no mask to follow.
  ASSERT_NO_FATAL_FAILURE(Restart());
  ASSERT_NO_FATAL_FAILURE(Advance(LobbyIdle, "the lobby after a restart"));
  for (const char* guide : {"guide_talent", "guide_shop", "guide_equipment"}) {
    EXPECT_EQ(PlayerData::NoviceGuide[guide], 1) << guide;
  }
  EXPECT_EQ(followed, (std::vector<std::string>{"guide_talent-0", "guide_talent-1", "guide_talent-2", "guide_shop-0",
                                                "guide_shop-1", "guide_equipment-0", "guide_equipment-1",
                                                "guide_equipment-2", "guide_equipment-3", "guide_equipment-4"}));
  // The trial offer holds the lobby's notices back until a touch closes it.
  ASSERT_TRUE(CharAdsFreePanel::OfferTrialHero(kTrialChapter, {}));
  EXPECT_TRUE(LobbyUIController::Instance->HasPanelActive());
}

}  // namespace
}  // namespace game
