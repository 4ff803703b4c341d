// One equipment slot of the equipment tab: the card of the piece worn there, shown only while one is.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "lobby/collection/equip_item.h"

namespace engine {
class Object;
}

namespace game {

class ServiceDeck : public engine::Behaviour {
 public:
  /// The slot, 2 to 6, as `game::EquipType` counts them; set in the scene.
  int EquipType = 2;
  /// The card placed in the slot.
  engine::Ref<EquipItem> ObjEquip;
  /// The card of the worn piece, or none.
  engine::Ref<EquipItem> BindEquip;
  FIELDS(EquipType, ObjEquip)

  /// Fills the slot's card with a worn piece and shows it.
  void Bind(int itemId, const std::string& gearId, int level, int quality);
  /// Plays the glow round the slot, as a piece is put on.
  void ShownLine();

 protected:
  void OnCreate() override;
};

}  // namespace game
