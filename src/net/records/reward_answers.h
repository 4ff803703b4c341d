// The answers whose body holds nothing but a `Reward`, under the record names of their operations.
#pragma once

#include <optional>

#include "engine/core/fields.h"
#include "net/records/answer_data.h"
#include "net/records/reward.h"

namespace game::account {

struct RewardBody {
  std::optional<Reward> reward;
  FIELDS(reward)
};

// Contents of a chapter chest.
using receiveLevelAwardBody = RewardBody;
using ReceiveLevelAwardData = AnswerData<receiveLevelAwardBody>;
// Quick patrol income.
using receiveQuickPatrolBody = RewardBody;
using ReceiveQuickPatrolData = AnswerData<receiveQuickPatrolBody>;
// A coin offer of the shop.
using BuyGoldBody = RewardBody;
using BuyGoldData = AnswerData<BuyGoldBody>;
// Daily shop goods.
using BuyRandomItemBody = RewardBody;
using BuyRandomItemData = AnswerData<BuyRandomItemBody>;
// One growth fund reward.
using GrowthFundAwardBody = RewardBody;
using GrowthFundAwardData = AnswerData<GrowthFundAwardBody>;
// An activity-points box.
using GetActiveAwardBody = RewardBody;
using GetActiveAwardData = AnswerData<GetActiveAwardBody>;
// A gold level swept.
using SweepGoldLevelBody = RewardBody;
using SweepGoldLevelData = AnswerData<SweepGoldLevelBody>;
// The reward of a finished tutorial guide; the body may be absent.
using NoviceGuideBody = RewardBody;
using NoviceGuideData = AnswerData<NoviceGuideBody>;
// The item picked in a pick-one-of-five guide step; the body may be absent.
using NoviceGuideRewardBody = RewardBody;
using NoviceGuideRewardData = AnswerData<NoviceGuideRewardBody>;
// The account level-up reward.
using LevelUpRewardBody = RewardBody;
using LevelUpRewardData = AnswerData<LevelUpRewardBody>;
// The second half of a doubled battle reward.
using DoubleLevelRewardBody = RewardBody;
using DoubleLevelRewardData = AnswerData<DoubleLevelRewardBody>;
// One day of the novice sign-in.
using NoviceSignInBody = RewardBody;
using NoviceSignInRewardData = AnswerData<NoviceSignInBody>;
// One seven-day novice task.
using Novice7TaskRewardBody = RewardBody;
using Novice7TaskRewardData = AnswerData<Novice7TaskRewardBody>;
// The first-purchase gift.
using FirstRechargeRewardBody = RewardBody;
using FirstRechargeRewardData = AnswerData<FirstRechargeRewardBody>;
// A daily deal taken after an advertisement.
using DailyDealRewardBody = RewardBody;
using DailyDealRewardData = AnswerData<DailyDealRewardBody>;
// A hero collection milestone.
using CharacterMapAwardBody = RewardBody;
using CharacterMapAwardData = AnswerData<CharacterMapAwardBody>;

}  // namespace game::account
