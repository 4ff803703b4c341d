/*
 * Construction and later updates share RefreshData, so both set the same eight fields.
 */
#include "foundation/state/backpack_item_data.h"

namespace game {

// The types need their game:: prefix because members of the same names hide them inside the class.
BackpackItemData::BackpackItemData(int itemId, std::string nameId, int level, int count,
                                   game::BackpackItemType backpackItemType, game::EquipType equipType,
                                   game::QualityType qualityType, int status) {
  RefreshData(itemId, std::move(nameId), level, count, backpackItemType, equipType, qualityType, status);
}

// IsCanSyn is left alone, so a mark from the merge views outlives a refresh.
void BackpackItemData::RefreshData(int itemId, std::string nameId, int level, int count,
                                   game::BackpackItemType backpackItemType, game::EquipType equipType,
                                   game::QualityType qualityType, int status) {
  ItemId = itemId;
  NameId = std::move(nameId);
  Level = level;
  Count = count;
  BackpackItemType = backpackItemType;
  EquipType = equipType;
  QualityType = qualityType;
  Status = status;
}

}  // namespace game
