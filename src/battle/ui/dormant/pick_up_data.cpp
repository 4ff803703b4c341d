/*
 * Rebuilds the whole summary on each call, resetting every field first so that nothing of an
 * earlier battle remains.
 */
#include "battle/ui/dormant/pick_up_data.h"

#include "battle/director/level_manager.h"
#include "battle/ui/result_screen.h"
#include "battle/ui/ui_manager.h"
#include "net/records/reward.h"

namespace game {

namespace {
constexpr int kWinningBosses = 3;
}

void PickUpData::GetReward() {
  const int bosses = LevelManager::Instance ? LevelManager::Instance->BossIndex : 0;
  result = bosses == kWinningBosses ? 1 : 0;
  gold = 0;
  exp = 0;
  backpacks.clear();
  const account::Reward& reward = result_screen::ClearedReward();
  if (UIManager::Instance && UIManager::Instance->DeadNum() != 0) gold = reward.gold;
  if (result == 1) exp = reward.exp;
  // One fallen boss is enough for the items, while the experience needs exactly three.
  if (bosses != 0 && reward.backpack) backpacks = *reward.backpack;
}

}  // namespace game
