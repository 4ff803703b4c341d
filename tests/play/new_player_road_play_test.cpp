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
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "battle/entities/battle_world.h"
#include "battle/heroes/hero_base.h"
#include "battle/heroes/hero_manager.h"
#include "battle/ui/ui_manager.h"
#include "battle_play_fixture.h"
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
#include "lobby/shell/system_unlocks.h"
#include "lobby/shop_tasks/shop/shop_view.h"
#include "platform/preferences/preferences.h"

namespace game {
namespace {

/// The closes of what opens by itself on the road: the box, notices, the level-up and the one-time gift.
constexpr const char* kSelfOpened[] = {
    "Canvas/Lobby/GameScorePanel/Card/btn_No",        "Canvas/Lobby/CharShowPanel/btn_Close",
    "Canvas/Lobby/OpenBoxPanel/button_close",         "Canvas/Lobby/LevelUpPanel/Body/btn_Close",
    "Canvas/Lobby/UnLockTipPanel/Card/btn_Close",     "Canvas/Lobby/RewardOnLobbyPanel/Btn_close",
    "Canvas/Lobby/FirstPurchasePanel/Body/btn_close", "Canvas/Lobby/NoviceTaskPanel/Body/Close",
    "Canvas/Lobby/DailyRewardPanel/Body/Close",       "Canvas/Lobby/RookiePanel/Body/Close",
    "Canvas/Lobby/Views/DailyDealView/Top/btn_Exit"};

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
    testing::ForgetTheGame();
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
    ASSERT_TRUE(outcome.ok) << line << ": " << outcome.error << "; " << Guides() << driver->State();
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
    const std::string button = CheckStep();
    ASSERT_FALSE(button.empty());
    Run("tap " + button);
  }
  /// The step on screen points at a live button and nothing outside its hole takes a tap; the first button in it.
  std::string CheckStep() {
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
    EXPECT_FALSE(inside.empty()) << "the hole of " << step << " is over no live button";
    if (inside.empty()) return {};
    followed.push_back(step);
    Shot(step);
    return inside.front();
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
                                 << platform::preferences::GetInt("guide_equipment") << "; " << Guides()
                                 << driver->State();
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
  /// Each guide's next step and whether it is done, for a failure's message.
  static std::string Guides() {
    std::string all;
    for (const auto& [guide, done] : PlayerData::NoviceGuide) {
      all += fmt::format("{} {}/{}; ", guide, platform::preferences::GetInt(guide, 0), done);
    }
    return all;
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
    for (const auto& [guide, done] : PlayerData::NoviceGuide) lastSeen[guide] = platform::preferences::GetInt(guide, 0);
    stepsFollowed = StepsShown();
  }
  /// From an idle lobby, Start on the highest chapter by touch, then the battle won at once with the time it lasted.
  void WinChapter() {
    ASSERT_NO_FATAL_FAILURE(Settle("the lobby before a battle"));
    const int chapter = PlayerData::LockLevelCount;
    // Out of energy, the player waits on the home screen until a battle's worth has grown again.
    if (PlayerData::Energy < kBattleEnergy) {
      Run(fmt::format("wait {}", kEnergyBackSeconds));
      ASSERT_NO_FATAL_FAILURE(Settle("the lobby with its energy back"));
    }
    Run(fmt::format("battle 1 {} {}", chapter, platform::preferences::GetInt("HERO", 1)));
    UIManager::Instance->SetPassTime(kWonSeconds);
    UIManager::Instance->CallGameWinWindow();
    Run("wait 3");
    Run("leave");
    ASSERT_EQ(PlayerData::LockLevelCount, chapter + 1) << "the win opens the next chapter";
  }
  /// Touches on until the lobby stays idle for a second: a notice may follow another after a short pause.
  void Settle(const char* what) {
    do {
      ASSERT_NO_FATAL_FAILURE(Advance(LobbyIdle, what));
      driver->Seconds(1.f);
    } while (!LobbyIdle());
  }
  /// The step shown now is checked, not followed: a restart comes in the middle of its tutorial.
  void CheckStepShown(const char* guide, int step) {
    ASSERT_NO_FATAL_FAILURE(Advance([guide, step] { return StepDue(guide, step) && Hole(); }, guide));
    EXPECT_FALSE(CheckStep().empty());
  }
  /// A home-screen button opens its view, and its exit brings the lobby back.
  void OpenAndLeave(const char* button, const char* exit) {
    Run(fmt::format("tap {}", button));
    Run(fmt::format("until {} 5", exit));
    Run(fmt::format("tap {}", exit));
    ASSERT_NO_FATAL_FAILURE(Settle(button));
  }
  static bool Done(const char* guide) { return PlayerData::NoviceGuide[guide] == 1; }
  static bool LobbyIdle() {
    const LobbyUIController* lobby = LobbyUIController::Instance.Get();
    return engine::scenes::Current().Name() == "Lobby" && lobby && lobby->LobbyView &&
           lobby->LobbyView->StartUpDone() && !lobby->HasPanelActive() && !MaskUp() &&
           std::ranges::none_of(kSelfOpened, [](const char* close) {
             const engine::Object* button = engine::scenes::Find(close);
             return button && button->ActiveInHierarchy();
           });
  }

  static constexpr float kPoll = 0.1f;
  static constexpr int kWonSeconds = 600;
  /// A story battle's energy, and the time five points take to grow back.
  static constexpr int kBattleEnergy = 5;
  static constexpr int kEnergyBackSeconds = 5 * 360;
  std::filesystem::path folder;
  std::unique_ptr<drive::Driver> driver;
  std::vector<std::string> followed;
  int stepsFollowed = 0;
  mutable std::map<std::string, int, std::less<>> lastSeen;
};

TEST_F(NewPlayerRoadTest, ANewPlayerIsLedByTouchThroughEveryTutorialAndUnlockUpToChapterSeven) {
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

  // Chapter 2: the heroes tutorial levels and fields the second hero, which the gear tutorial's end brought.
  ASSERT_NO_FATAL_FAILURE(WinChapter());
  ASSERT_NO_FATAL_FAILURE(Advance([] { return StepDue("guide_character", 4); }, "the heroes tutorial's use"));
  ASSERT_NO_FATAL_FAILURE(CheckStepShown("guide_character", 5));
  // Restarted before its last step: the heroes tutorial is left, and the lobby comes up with no mask.
  ASSERT_NO_FATAL_FAILURE(Restart());
  ASSERT_NO_FATAL_FAILURE(Advance(LobbyIdle, "the lobby after a restart in the heroes tutorial"));

  // Chapters 3 to 5: missions, the patrol and its tutorial, the novice sign-in and rate prompt; the quick patrol,
  // elite levels and seven-day tasks; the daily sign-in and the deals.
  for (int chapter = 3; chapter <= 5; ++chapter) {
    SCOPED_TRACE(fmt::format("chapter {}", chapter));
    ASSERT_NO_FATAL_FAILURE(WinChapter());
    ASSERT_NO_FATAL_FAILURE(Settle("the lobby after the chapter's notices"));
  }
  EXPECT_TRUE(Done("guide_patrol"));
  for (const int row : {SystemRow::kMission, SystemRow::kPatrol, SystemRow::kQuickPatrol, SystemRow::kElite,
                        SystemRow::kDaily, SystemRow::kDailyDeal}) {
    EXPECT_TRUE(SystemUnlocked(row)) << "system " << row;
  }
  const nlohmann::json state = nlohmann::json::parse(driver->State());
  EXPECT_EQ(state["wallet"], state["server_wallet"]) << "the patrol tutorial's coins are the server's";
  // The trial offer holds the lobby's notices back until a touch closes it.
  ASSERT_TRUE(CharAdsFreePanel::OfferTrialHero(kTrialChapter, {}));
  EXPECT_TRUE(LobbyUIController::Instance->HasPanelActive());
  Run("until Canvas/Lobby/CharAdsFreePanel/Body/Close 5");
  Run("wait 1");
  Run("tap Canvas/Lobby/CharAdsFreePanel/Body/Close");
  ASSERT_NO_FATAL_FAILURE(Settle("the lobby after the trial offer"));
  EXPECT_GE(PlayerData::PlayerLevel, 3);
  EXPECT_TRUE(SystemUnlocked(SystemRow::kGrowthFund)) << "the growth fund opens at account level 3";
  ASSERT_NO_FATAL_FAILURE(OpenAndLeave("Btn_GrowthFund", "Canvas/Lobby/Views/GrowthFundView/Top/btn_Exit"));

  // Chapter 6: the Base, and the artifact tutorial through the museum's unlock back to the loadout's swap.
  const std::size_t beforeArtifacts = followed.size();
  ASSERT_NO_FATAL_FAILURE(WinChapter());
  ASSERT_NO_FATAL_FAILURE(Advance([] { return Done("guide_artifact"); }, "the artifact tutorial"));
  // The swap ends the tutorial in the loadout, which its exit leaves for the Base.
  Run("tap Canvas/Lobby/Views/LayoutTreasureView/Top/btn_Exit");
  ASSERT_NO_FATAL_FAILURE(Settle("the lobby after the artifact tutorial"));
  EXPECT_EQ(std::vector<std::string>(followed.begin() + beforeArtifacts, followed.end()),
            (std::vector<std::string>{"guide_artifact-0", "guide_artifact-1", "guide_artifact-2", "guide_artifact-3",
                                      "guide_artifact-4", "guide_artifact-5", "guide_artifact-6", "guide_artifact-7",
                                      "guide_artifact-8"}));
  EXPECT_TRUE(SystemUnlocked(SystemRow::kBase));
  EXPECT_TRUE(SystemUnlocked(SystemRow::kArtifact));

  // Chapter 7: the month card, and the gold challenge tutorial, restarted once it points into the challenge view.
  ASSERT_NO_FATAL_FAILURE(WinChapter());
  ASSERT_NO_FATAL_FAILURE(CheckStepShown("guide_goldchallenge", 1));
  ASSERT_NO_FATAL_FAILURE(Restart());
  ASSERT_NO_FATAL_FAILURE(Settle("the lobby after a restart in the gold challenge tutorial"));
  EXPECT_TRUE(Done("guide_goldchallenge")) << "a restart marks an opened system's tutorial done";
  for (const int row : {SystemRow::kMonthCard, SystemRow::kChallenge}) {
    EXPECT_TRUE(SystemUnlocked(row)) << "system " << row;
  }
  ASSERT_NO_FATAL_FAILURE(OpenAndLeave("Btn_MonthCard", "Canvas/Lobby/Views/MonthlyCardsView/Top/btn_Exit"));
  // The road goes on with no mask: the challenge's first level starts by touch, and its win comes home.
  Run("tap Btn_ChallengeGame");
  Run("until Canvas/Lobby/Views/ChallengeView/btn_challenge 5");
  Run("tap Canvas/Lobby/Views/ChallengeView/btn_challenge");
  Run("wait 1");
  Run("tap Canvas/Lobby/Views/ChallengeView/ChallengePanel/Body/Level1/btn_challengeLevel1");
  Run("until Game 30");
  UIManager::Instance->SetPassTime(kWonSeconds);
  UIManager::Instance->CallGameWinWindow();
  Run("wait 3");
  Run("leave");
  ASSERT_NO_FATAL_FAILURE(Settle("the lobby after the gold challenge"));
  const nlohmann::json after = nlohmann::json::parse(driver->State());
  EXPECT_EQ(after["wallet"], after["server_wallet"]) << "the gold level's pay is the server's";
}

}  // namespace
}  // namespace game
