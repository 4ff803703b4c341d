#include "lobby/collection/equip_view.h"

#include <fmt/core.h>

#include "engine/scene/behaviour_type.h"
#include "engine/ui/text.h"
#include "foundation/state/player_data.h"

namespace game {

REGISTER_BEHAVIOUR(EquipView);

void EquipView::RefreshValue() {
  // The first showing writes the totals at once; later ones are meant to count up to them.
  isFrist = false;
  if (text_atkValue) text_atkValue->SetText(fmt::format("{}", PlayerData::ATK));
  if (text_hpValue) text_hpValue->SetText(fmt::format("{}", PlayerData::HP));
}

}  // namespace game
