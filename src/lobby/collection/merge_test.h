// Whether any owned item has enough merge materials among the others: the red dot of the hero list's and the
// equipment tab's merge buttons. Items in use and worn pieces count like any other.
#pragma once

#include <memory>
#include <vector>

#include "foundation/state/backpack_item_data.h"

namespace game {

bool CanSynAmong(const std::vector<std::shared_ptr<BackpackItemData>>& items);

}  // namespace game
