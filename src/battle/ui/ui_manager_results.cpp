// The battle's end as the hub starts it.
#include "battle/director/game_manager.h"
#include "battle/ui/ui_manager.h"

namespace game {

void UIManager::CallGameWinWindow() { GameManager::GameStateProxy = GameState::Over; }

}  // namespace game
