// The hero down and the battle's end, as the hub starts them.
#include "battle/director/game_manager.h"
#include "battle/ui/ui_manager.h"
#include "engine/scene/game_time.h"

namespace game {

bool UIManager::HasChance() const { return false; }

void UIManager::CallChanceWindow() { CallGameOverWindow(); }

void UIManager::CallGameOverWindow() {
  GameManager::GameStateProxy = GameState::Over;
  engine::game_time::SetScale(0.f);
}

void UIManager::CallGameWinWindow() {
  GameManager::GameStateProxy = GameState::Over;
  engine::game_time::SetScale(0.f);
}

}  // namespace game
