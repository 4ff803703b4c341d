/*
 * Works out which reward boxes of a track are locked, open or claimed, from the points and claims
 * in the account state. Boxes have no ids of their own: they are numbered from 1 through the
 * thresholds of the track's table rows, so inserting one earlier would shift the stored claims.
 */
#include "server/activity_boxes.h"

#include <fmt/core.h>

#include "engine/core/strings.h"
#include "server/server_tables.h"

namespace server {
namespace {

/// The counts that keep a track's claims: a period's own for the missions, the lifetime's for the others.
template <class State>
auto& Claims(State& state, int track) {
  return track == kTrackDaily ? state.daily : track == kTrackWeekly ? state.weekly : state.lifetime;
}

// The lifetime counts serve several tracks, so the key there names the track too; otherwise box 2
// of two tracks would share one claim.
std::string ClaimKey(int track, int box) {
  return track == kTrackDaily || track == kTrackWeekly ? fmt::format("box{}", box)
                                                       : fmt::format("active{}:{}", track, box);
}

}  // namespace

int ActivityPoints(const AccountState& state, int track) {
  switch (track) {
    case kTrackDaily: return state.daily.Get("active");
    case kTrackWeekly: return state.weekly.Get("active");
    case kTrackDealDays: return state.dealDays;
    default: return state.lifetime.Get("n7active");
  }
}

bool ActivityBoxClaimed(const AccountState& state, int track, int box) {
  return Claims(state, track).Get(ClaimKey(track, box)) != 0;
}

// Only records the claim; neither the points nor an earlier claim is checked here.
void ClaimActivityBox(AccountState& state, int track, int box) { Claims(state, track).Set(ClaimKey(track, box), 1); }

std::vector<int> ActivityBoxStates(const AccountState& state, int track) {
  std::vector<int> states;
  const int points = ActivityPoints(state, track);
  for (const auto& row : Tables().missionReward) {
    if (row.Type != track) continue;
    for (const std::string& needed : engine::Split(row.Point, '|')) {
      // Numbering runs on across rows: "20|40" and then "60" make boxes 1 to 3. With 45 points and
      // box 1 claimed the states are 2, 1, 0.
      const int box = static_cast<int>(states.size()) + 1;
      states.push_back(ActivityBoxClaimed(state, track, box) ? 2 : points >= Number(needed) ? 1 : 0);
    }
  }
  return states;
}

}  // namespace server
