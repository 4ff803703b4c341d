// Opening the pausing panels once the queue lets them.
#include "battle/ui/ui_manager.h"
#include "engine/scene/object.h"

namespace game {

void UIManager::OpenLvUpPanel() {
  if (lvupGO) OpenAnimation(*lvupGO, 0);
}

void UIManager::OpenRewardPanel(int /*result*/) {
  if (rewardPanel) OpenAnimation(*rewardPanel, 0);
}

void UIManager::OpenAltar() {
  if (altarGO) OpenAnimation(*altarGO, 0);
}

}  // namespace game
