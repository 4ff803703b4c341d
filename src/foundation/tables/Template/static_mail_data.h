// System mail templates.
#pragma once

#include <string>

#include "foundation/tables/base_table.h"

namespace game::Template {

// Templates are keyed by `OrderId` alone, so several rows may share a `Day` or an `AwardType`
// without replacing each other.
struct static_mail_data {
  int OrderId = 0;
  int Day = 0;
  int AwardType = 0;
  int Sum = 0;
  std::string Text;
  std::string Title;
  FIELDS(OrderId, Day, AwardType, Sum, Text, Title)

  static baseTable<static_mail_data> Tables;
};

}  // namespace game::Template
