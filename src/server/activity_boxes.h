// The activity boxes of the mission tracks (`static_mission_reward`): the daily and weekly missions' boxes, the
// seven-day tasks' boxes and the deal view's boxes. Each track fills its boxes from points of its own and keeps
// which of them are claimed.
#pragma once

#include <string>
#include <vector>

#include "server/account_state.h"

namespace server {

/// The tracks by their `Type` in `static_mission_reward`.
enum ActivityTrack : int { kTrackDaily = 1, kTrackWeekly = 2, kTrackNoviceTasks = 4, kTrackDealDays = 101 };

/// The points that fill a track: the day's or the week's mission points, the seven-day tasks' points, or the days
/// of the deal view's purchase track.
int ActivityPoints(const AccountState& state, int track);
/// Whether box `box` (from 1) of a track has been claimed, and marking it claimed. The daily and weekly boxes
/// return with their period.
bool ActivityBoxClaimed(const AccountState& state, int track, int box);
void ClaimActivityBox(AccountState& state, int track, int box);
/// The state of every box of a track in box order: 2 claimed, 1 reached, 0 not yet.
std::vector<int> ActivityBoxStates(const AccountState& state, int track);

}  // namespace server
