// Card-draw boxes.
#pragma once

#include <string>

#include "foundation/tables/base_table.h"

namespace game::Template {

// Keeps the costs, free draws and guarantee settings of a box in one flat row, found by `OrderId`
// rather than by `Id`.
struct static_drawbox_data {
  int OrderId = 0;
  int Id = 0;
  std::string Name;
  std::string Desc;
  int Type = 0;
  int CostKey = 0;
  int CostId = 0;
  int OneCostNum = 0;
  int TenCostNum = 0;
  std::string ImageId;
  int FreeInterval = 0;
  int FreeTimes = 0;
  int FreeAdsTimes = 0;
  int DrawTimes = 0;
  int ResetTime = 0;
  int Reward = 0;
  int GuaranteesTimes = 0;
  int GuaranteesReward = 0;
  int GuaranteesType = 0;
  int GuaranteesQuality = 0;
  std::string GuaranteesDesc;
  int GetGold = 0;
  // Columns are decoded in this order, so it has to match the file: swapping `OneCostNum` and
  // `TenCostNum` would still decode, but exchange the two costs.
  FIELDS(OrderId, Id, Name, Desc, Type, CostKey, CostId, OneCostNum, TenCostNum, ImageId, FreeInterval, FreeTimes,
         FreeAdsTimes, DrawTimes, ResetTime, Reward, GuaranteesTimes, GuaranteesReward, GuaranteesType,
         GuaranteesQuality, GuaranteesDesc, GetGold)

  static baseTable<static_drawbox_data> Tables;
};

}  // namespace game::Template
