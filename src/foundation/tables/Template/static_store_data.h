// Nothing reads this table; it is decoded at start-up like every other, so its columns keep their order.
#pragma once

#include <string>

#include "foundation/tables/base_table.h"

namespace game::Template {

struct static_store_data {
  int OrderId = 0;
  std::string AwardName;
  std::string RewardId;
  std::string ClassId;
  int RewardNum = 0;
  std::string PriceType;
  int Price = 0;
  int AdPrice = 0;
  int AdType = 0;
  int AdLimit = 0;
  int AdTime = 0;
  std::string ImageId;
  std::string ImagebgId;
  std::string GoogleproductId;
  std::string AdId;
  FIELDS(OrderId, AwardName, RewardId, ClassId, RewardNum, PriceType, Price, AdPrice, AdType, AdLimit, AdTime, ImageId,
         ImagebgId, GoogleproductId, AdId)

  static baseTable<static_store_data> Tables;
};

}  // namespace game::Template
