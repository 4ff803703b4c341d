// One equipment slot of the equipment view, and the piece worn there.
#pragma once

#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "lobby/collection/equip_item.h"

namespace game {

class ServiceDeck : public engine::Behaviour {
 public:
  /// The card of the worn piece, or none.
  engine::Ref<EquipItem> BindEquip;
};

}  // namespace game
