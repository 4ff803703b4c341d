// Item quality and item slot: the two numbers that sort and show heroes and equipment.
#pragma once

#include <string>

namespace game {

/// Tens digit the colour tier, units digit the sub-grade; merging moves an item one step along this order.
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

/// The slot: heroes go in the weapon slot, equipment in the other five.
enum class EquipType : int {
  Weapon = 1,
  Necklace = 2,
  Gloves = 3,
  Cuirass = 4,
  Belt = 5,
  Shoes = 6,
};

}  // namespace game
