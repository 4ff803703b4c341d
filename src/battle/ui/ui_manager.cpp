#include "battle/ui/ui_manager.h"

#include "engine/scene/behaviour_type.h"

namespace game {

REGISTER_BEHAVIOUR(UIManager);

void UIManager::OnCreate() { Instance = this; }

void UIManager::OpenTreasure(int result) { waitingPrizes += result; }

}  // namespace game
