// Opening the pausing panels once the queue lets them, and resuming the battle once the last one has closed.
#include "battle/director/game_manager.h"
#include "battle/ui/altar_panel.h"
#include "battle/ui/lvup_controller.h"
#include "battle/ui/reward_panel.h"
#include "battle/ui/ui_manager.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"
#include "foundation/state/glabol_data.h"

namespace game {

void UIManager::OpenLvUpPanel() {
  if (lvupGO) lvupGO->OpenLvUpPanel();
}

void UIManager::OpenRewardPanel(int result) {
  if (rewardPanel) rewardPanel->OpenRewardPanel(result);
}

void UIManager::OpenAltar() {
  if (altarGO) altarGO->OpenAltarPanel();
}

bool UIManager::BattleHeld() const {
  return GameManager::GameStateProxy == GameState::Over || (chancePanelGO && chancePanelGO->ActiveSelf());
}

void UIManager::ResumeWhenFree() {
  const bool paused = HasPanelActive() || BattleHeld();
  engine::game_time::SetScale(paused ? 0.f : GlabolData::GameTimeScale);
  ControlJoystickShow(!paused);
}

}  // namespace game
