// The home tab: the chapter carousel with the selected chapter's title, best time and progress bar, the Start
// button with its energy cost, and the player's level bar. Every lobby load runs its start-up: the chests the
// server holds ready are claimed, the last battle's reward is applied, the carousel opens on the highest chapter
// reached and an interrupted battle is offered to resume. Around the carousel stand two columns of side buttons, a
// "more" menu and an activities menu: each button shows once its feature is open and carries a red dot while
// something waits there (lobby_view_side_buttons.cpp).
#pragma once

#include <vector>

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/routine.h"
#include "lobby/shell/lobby_request.h"
#include "net/records/reward.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
class Carousel;
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class MoveBar;

class LobbyView : public engine::Behaviour {
 public:
  /// The level bar's head travels this far at a full bar.
  static constexpr float kLevelBarWidth = 320.f;
  /// The swap of chapter bars, each way.
  static constexpr float kSwapSeconds = 0.25f;
  static constexpr float kSwapDistance = 1500.f;

  engine::Ref<engine::ui::Carousel> scrollView;
  engine::Ref<game::MoveBar> MoveBar;
  /// The parent of the chapter bars.
  engine::Ref<engine::Object> BarTra;
  engine::Ref<engine::ui::Text> text_NowMap, text_BestTime, text_StartCost;
  engine::Ref<engine::ui::Button> Btn_StartGame;
  engine::Ref<engine::ui::Image> image_PlayerxpBar1, image_PlayerxpBar2;
  engine::Ref<engine::ui::Text> text_Playerlevel;
  // Side buttons and menus: the two columns (vertical layouts), the menus and the buttons with their red dots.
  engine::Ref<engine::Object> BtnLiftBG, BtnRightBG, moreBtnsPanel;
  engine::Ref<engine::ui::Button> Btn_CloseTopInfoShow, Btn_MoreBtn, Btn_MoreBtnMask, Btn_Patrol, Btn_Daily,
      Btn_GrowthFund, Btn_Mission, Btn_NoviceTask, Btn_Setting, Btn_GoRole, Btn_Email, Btn_Rookie, Btn_Active,
      Btn_ActiveMask, Btn_DailyDeal, Btn_FirstPurchase, Btn_MonthCard;
  engine::Ref<engine::Object> Btn_MoreBtnRedDot, Btn_PatrolRedDot, Btn_PatrolSpine, Btn_DailyRedDot, Btn_MissionRedDot,
      Btn_NoviceTaskRedDot, Btn_EmailRedDot, Btn_ActiveRedDot, Btn_DailyDealRedDot, Btn_FirstPurchaseRedDot,
      Btn_MonthCardRedDot;
  /// The growth fund button's marker while an entry waits.
  engine::Ref<engine::Object> image_tip;
  /// One figure per hero, named by hero id; the hero in use stands on the island.
  engine::Ref<engine::Object> rolesShownTra;
  engine::Ref<engine::ui::Image> image_PLayerIcon;
  engine::Ref<engine::ui::Text> text_PlayerName, text_PlayerID;
  FIELDS(scrollView, MoveBar, BarTra, text_NowMap, text_BestTime, text_StartCost, Btn_StartGame, image_PlayerxpBar1,
         image_PlayerxpBar2, text_Playerlevel, BtnLiftBG, BtnRightBG, moreBtnsPanel, Btn_CloseTopInfoShow, Btn_MoreBtn,
         Btn_MoreBtnMask, Btn_Patrol, Btn_Daily, Btn_GrowthFund, Btn_Mission, Btn_NoviceTask, Btn_Setting, Btn_GoRole,
         Btn_Email, Btn_Rookie, Btn_Active, Btn_ActiveMask, Btn_DailyDeal, Btn_FirstPurchase, Btn_MonthCard,
         Btn_MoreBtnRedDot, Btn_PatrolRedDot, Btn_PatrolSpine, Btn_DailyRedDot, Btn_MissionRedDot, Btn_NoviceTaskRedDot,
         Btn_EmailRedDot, Btn_ActiveRedDot, Btn_DailyDealRedDot, Btn_FirstPurchaseRedDot, Btn_MonthCardRedDot,
         image_tip, rolesShownTra, image_PLayerIcon, text_PlayerName, text_PlayerID)

  /// The entries of the activities menu shown: 0 the novice sign-in, 1 the seven-day tasks.
  static constexpr int kRookieEntry = 0, kNoviceTaskEntry = 1;
  std::vector<int> activeBtnIndex;

  int NowShownMapIndex = 0;

  /// The start-up of a lobby load; called once by the lobby root.
  void InitMapLevel();
  /// Rebuilds the chapter records from the account's level records.
  static void RebuildRecords();
  /// Rebuilds the chapter records and opens the carousel on the highest chapter reached.
  void BuildChapterList();
  void OnSelectionChanged(int index);
  void RefreshMapLanguageInfo();
  /// The Start button's handler.
  void startGameEvent();
  /// Moves the level bar to the player's experience; a full bar raises the level and asks for its reward.
  void refreLevelXPBar();
  /// The start-up has finished: carousel built, overlay off.
  bool StartUpDone() const { return startUpDone; }
  /// Level rewards asked for and not yet shown.
  int LevelUpsWaiting() const { return levelUpsWaiting; }

  // Side buttons, in lobby_view_side_buttons.cpp.
  /// Each shows its button.
  void RefreshPatrolBtn();
  void RefreshDailyBtn();
  void RefreshGrowthFundBtn();
  void RefreshMissionBtn();
  void RefreshDailyDealBtn();
  void RefreshMonthlyCardBtn();
  void RefreshActiveBtn();
  void RefreshRookieBtn();
  /// The unlocked look of the challenge and elite buttons.
  void RefreshChallengeBtn();
  void RefreshEliteBtn();
  /// Shows the gift button, then runs `act`.
  void RefreshFirstPurchaseBtn(engine::Action act = {});
  /// The growth fund button's marker.
  void RefreshGrowthFundBtnShown();
  /// Sizes a column to its shown buttons and hides it when none is shown.
  void RefreShBtnBG(const engine::Ref<engine::Object>& column);
  /// Closes the activities menu, then runs `act`.
  void btnActiveMaskEvent(engine::Action act = {});
  /// Closes the "more" menu.
  void btnMoreMaskEvent();
  /// The heroes tutorial's step on the heroes button, which lives in the "more" menu: the menu opens first.
  void GuideToHeroesButton();
  bool ActiveMenuOpen() const;
  bool MoreMenuOpen() const;
  /// A feature announced by the unlock notice has opened (a system row, or an activity): its button shows, its
  /// column is refitted, and some features open at once.
  void FeatureOpened(int orderId, bool isActivity);
  /// After a lobby load: the gift's button when it is due, and the patrol button's state.
  void ShowReturnButtons();
  void ShowGiftButton();

 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  // Start-up, in lobby_view_startup.cpp.
  engine::Routine StartUp();
  void ClaimChest(int box);
  void FinishChests();
  /// Applies the last battle's reward; true when it reached a new chapter, whose routine then takes over.
  bool ApplyBattleReward();
  /// The carousel on the highest chapter reached, with the hero in use on its island.
  void ShowChapters();
  void ReturnStep();
  /// After a won battle that reached a new chapter: the carousel opens on it, then its notice.
  engine::Routine GoToUnlockMap();
  /// The notices a lobby load owes a new player: the talents at level 1, then the shop once chapter 1 is
  /// survived three minutes.
  void OpenGuideNotices();
  /// The patrol and the seven-day tasks open by themselves once per process when due.
  void OpenOncePanels();
  engine::Routine LevelUpRewards();
  /// The chapter whose chests the start-up claims: the one just won when a new chapter was reached.
  static int ChestChapter();

  void StartGame(int trueLevel);
  void ShowStartCost();
  /// Ends a running bar swap at once: the old bar goes and the new one stands in place.
  void FinishSwap();

  // Side buttons, in lobby_view_side_buttons.cpp.
  void BindSideButtons();
  void BindPanelButtons();
  void BindViewButtons();
  void BindMenuButtons();
  void RefreshButtons();
  void RefreshOnShow();
  void ShowHero();
  void RefreshActivityDots();
  void OpenGiftOnce();
  void RefreshShopDot();
  void OpenActiveMenu();
  void OpenMoreMenu();
  void PopMoreChild(int index);
  void OpenEmail();

  bool sideButtonsBound = false;
  LobbyRequest missionRequest, emailRequest, activePress, morePress, dailyDealPress, closeTopPress;
  /// Runs once the "more" menu has popped in its last entry.
  engine::Action moreMenuFilled;

  LobbyRequest startRequest;
  LobbyRequest chestRequest;
  std::vector<account::Reward> allRewards;
  bool getFinish = false;
  bool IsAtoGetRewards = false;  // Chest rewards claimed or on show; the box opening clears it on closing.
  bool startUpDone = false;
  int levelUpsWaiting = 0;
  bool levelUpRunning = false;
  bool levelRewardAnswered = false;
  /// The bar sliding out and the one sliding in, while a swap runs.
  engine::Ref<game::MoveBar> leaving, entering;
};

}  // namespace game
