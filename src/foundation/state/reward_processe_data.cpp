/*
 * Folds a list of rewards into one by adding amounts and appending items.
 */
#include "foundation/state/reward_processe_data.h"

namespace game {

account::Reward RewardProcesseData::GetAllReward(const std::vector<account::Reward>& rewards) {
  account::Reward all;
  // Created before the loop, so that the appends below have a list to write to even if no reward
  // carries one.
  all.backpack.emplace();
  for (const account::Reward& reward : rewards) {
    all.gold += reward.gold;
    all.diamond += reward.diamond;
    all.energy += reward.energy;
    all.exp += reward.exp;
    all.resurrection += reward.resurrection;
    all.gene += reward.gene;
    all.whiteSheepKey += reward.whiteSheepKey;
    all.blackSheepKey += reward.blackSheepKey;
    // Equal items stay separate entries; they are not merged.
    if (reward.backpack) all.backpack->insert(all.backpack->end(), reward.backpack->begin(), reward.backpack->end());
  }
  return all;
}

}  // namespace game
