// Takes the items a merge used up out of the player state: the owned entries and the kind's list, each removal
// reported as an item consumed.
#pragma once

#include <vector>

namespace game {

void RemoveEquips(const std::vector<int>& ids);
void RemoveRoles(const std::vector<int>& ids);

}  // namespace game
