// The equipment tab: the hero in use, the five slots and the totals they give.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "foundation/state/backpack_item_data.h"
#include "lobby/collection/service_deck.h"

namespace engine::ui {
class Text;
}

namespace game {

class EquipView : public engine::Behaviour {
 public:
  /// The slots in order, the weapon slot first.
  std::vector<engine::Ref<ServiceDeck>> ServiceDecks;
  /// The owned equipment its grid lists, in the grid's order.
  std::vector<std::shared_ptr<BackpackItemData>> InBackEquips;

  /// Shows the totals `PlayerData::ATK` and `PlayerData::HP`.
  void RefreshValue();

  FIELDS(text_atkValue, text_hpValue)

 private:
  engine::Ref<engine::ui::Text> text_atkValue;
  engine::Ref<engine::ui::Text> text_hpValue;
  bool isFrist = true;
};

}  // namespace game
