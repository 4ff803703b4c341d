// The icons of a calendar day's reward group, shared by the daily and the novice sign-in: item rows become reward
// icons, and the two patrol-time items show the coins or experience that much patrol brings at today's rates.
#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace game {

class RwardItem;

namespace Template {
struct static_reward_data;
}

namespace calendar_reward {

/// Reward rows of an item; other kinds are shown by their own cards.
inline constexpr int kItemRow = 1;
inline constexpr int kHeroRow = 3;

/// The amount an icon of that row shows: patrol minutes become their coins or experience.
int ShownAmount(const Template::static_reward_data& row);
/// The rows of the group, in key order.
std::vector<const Template::static_reward_data*> Rows(int group);
/// "Day n" in the player's language.
std::string DayTitle(int day);
/// Fills icon k with the group's k-th item row and shows it; the icons left over are hidden.
void FillIcons(int group, const std::vector<engine::Ref<RwardItem>>& icons);

}  // namespace calendar_reward
}  // namespace game
