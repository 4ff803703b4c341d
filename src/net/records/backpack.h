// One entry of the account's inventory in server records: an owned hero or equipment piece, or the stock of a
// blueprint slot or of experience bottles.
#pragma once

#include <optional>
#include <string>

#include "engine/core/fields.h"

namespace game::account {

/// The values of `Backpack::type`. Consumers skip any other.
enum BackpackType : int {
  kBackpackHero = 1,
  kBackpackEquipment = 2,
  kBackpackBlueprint = 3,
  kBackpackExpBottle = 4,
};

/// `Backpack::status` of the hero chosen for battle or a worn piece.
inline constexpr int kBackpackInUse = 2;

struct Backpack {
  /// The server's id of this owned item, which item operations send back.
  int id = 0;
  /// A hero's character id, an equipment id, or the item id of a blueprint or experience bottle.
  std::optional<std::string> itemId;
  int type = 0;
  /// The slot (`EquipType`): 1 for heroes, 2 to 6 for equipment; for a blueprint, the slot it serves.
  int subtype = 0;
  /// A `QualityType` value, 10 to 62.
  int quality = 0;
  int lv = 0;
  /// For blueprints and bottles, the account's whole stock after the change, not the amount granted.
  int amount = 0;
  /// 2 in use, 1 not.
  int status = 0;
  FIELDS(id, itemId, type, subtype, quality, lv, amount, status)
};

/// True for the stock entries, whose `amount` is a total.
constexpr bool IsStock(const Backpack& entry) {
  return entry.type == kBackpackBlueprint || entry.type == kBackpackExpBottle;
}

/// What a stock entry changes, given the count the client holds: negative when the stock fell.
constexpr int StockChange(const Backpack& entry, int held) { return entry.amount - held; }

}  // namespace game::account
