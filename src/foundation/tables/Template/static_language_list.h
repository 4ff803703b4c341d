// Localised texts.
#pragma once

#include <string>

#include "foundation/tables/base_table.h"

namespace game::Template {

struct static_language_list {
  int OrderId = 0;
  /// The text id that other tables give; empty for rows found only by key.
  std::string LanguageId;
  std::string Zh;
  std::string En;
  FIELDS(OrderId, LanguageId, Zh, En)

  static baseTable<static_language_list> Tables;
};

}  // namespace game::Template
