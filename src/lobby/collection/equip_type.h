// An item's slot: heroes take the weapon slot, equipment the other five.
#pragma once

namespace game {

enum class EquipType : int { Weapon = 1, Necklace = 2, Gloves = 3, Cuirass = 4, Belt = 5, Shoes = 6 };

}  // namespace game
