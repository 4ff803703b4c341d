// One owned hero or equipment piece, as the player state keeps it between server answers.
#pragma once

#include <string>

#include "lobby/collection/equip_type.h"
#include "lobby/collection/quality_type.h"

namespace game {

/// The kind of a `BackpackItemData`.
enum class BackpackItemType : int {
  Role = 1,
  Equip = 2,
};

class BackpackItemData {
 public:
  BackpackItemData(int itemId, std::string nameId, int level, int count, game::BackpackItemType backpackItemType,
                   game::EquipType equipType, game::QualityType qualityType, int status);
  /// Overwrites what the constructor sets, when the server reports a changed entry.
  void RefreshData(int itemId, std::string nameId, int level, int count, game::BackpackItemType backpackItemType,
                   game::EquipType equipType, game::QualityType qualityType, int status);

  /// The server's entry id.
  int ItemId = 0;
  /// A hero's character id or a gear id.
  std::string NameId;
  int Level = 0;
  int Count = 0;
  game::EquipType EquipType = game::EquipType::Weapon;
  game::BackpackItemType BackpackItemType = game::BackpackItemType::Role;
  game::QualityType QualityType = game::QualityType::Common;
  /// 2 in use.
  int Status = 0;
  /// Set by the merge views.
  bool IsCanSyn = false;
};

}  // namespace game
