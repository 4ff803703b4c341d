// An item's quality: tens the colour tier, ones the sub-grade shown as a roman numeral. Merging moves one step on.
#pragma once

#include <string>

namespace game {

enum class QualityType : int {
  Common = 10,
  Superior = 20,
  Excellent = 30,
  Outstanding = 40,
  Outstanding_1 = 41,
  Outstanding_2 = 42,
  Epic = 50,
  Epic_1 = 51,
  Epic_2 = 52,
  Legend = 60,
  Legend_1 = 61,
  Legend_2 = 62,
};

/// "Epic_1"; a value outside the table is written as its number.
std::string QualityTypeName(QualityType quality);

}  // namespace game
