// The home tab: the chapter carousel with the selected chapter's title, best time and progress bar, the Start
// button with its energy cost, and the player's level bar. Every lobby load runs its start-up: the chests the
// server holds ready are claimed, the last battle's reward is applied, the carousel opens on the highest chapter
// reached and an interrupted battle is offered to resume.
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
  FIELDS(scrollView, MoveBar, BarTra, text_NowMap, text_BestTime, text_StartCost, Btn_StartGame, image_PlayerxpBar1,
         image_PlayerxpBar2, text_Playerlevel)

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

 protected:
  void OnCreate() override;

 private:
  // Start-up, in lobby_view_startup.cpp.
  engine::Routine StartUp();
  void ClaimChest(int box);
  void FinishChests();
  void ReturnStep();
  engine::Routine LevelUpRewards();
  /// The chapter whose chests the start-up claims: the one just won when a new chapter was reached.
  static int ChestChapter();

  void StartGame(int trueLevel);
  void ShowStartCost();
  /// Ends a running bar swap at once: the old bar goes and the new one stands in place.
  void FinishSwap();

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
