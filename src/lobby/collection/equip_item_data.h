// What one cell of an item grid shows: the owned entry and its place in the list the grid was given.
#pragma once

#include <memory>

#include "foundation/state/backpack_item_data.h"

namespace game {

struct EquipItemData {
  int Index = 0;
  std::shared_ptr<game::BackpackItemData> BackpackItemData;
};

}  // namespace game
