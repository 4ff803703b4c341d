/*
 * Dresses one weapon icon for the altar: a frame from the panel's list, the icon for the level,
 * and either the row of ordinary stars or the single evolved star. Blinks are started through the
 * panel, which keeps the sequence.
 */
#include "battle/ui/altar_item.h"

#include "battle/ui/altar_panel.h"
#include "battle/ui/card_look.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/ui/graphic.h"

namespace game {

REGISTER_BEHAVIOUR(AltarItem);

void AltarItem::InitData(const LvupItem& item, int bgIndex, bool animation) {
  AltarPanel* panel = AltarPanel::Instance.Get();
  if (img_BG && panel && bgIndex >= 0 && bgIndex < static_cast<int>(panel->BGs.size())) {
    img_BG->SetSprite(panel->BGs[static_cast<std::size_t>(bgIndex)]);
  }
  if (img_Icon) img_Icon->SetSprite(card_look::Icon(item.WeaponID, item.Lv));
  const bool evolved = item.Lv == card_look::kTopWeaponLevel;
  if (StarGO) StarGO->SetActive(!evolved);
  if (SixStarGO) SixStarGO->SetActive(evolved);
  if (evolved) {
    if (SixStar && panel) panel->StarAnimation(*SixStar);
    return;
  }
  // A blink can leave a fill faded, so alpha is reset before the stars are shown. Level 3 turns on
  // stars 0 to 2, and `fresh` is then 2, the one that may blink.
  for (int k = 0; k < static_cast<int>(StarGOs.size()); ++k) {
    if (!StarGOs[static_cast<std::size_t>(k)]) continue;
    StarGOs[static_cast<std::size_t>(k)]->SetAlpha(1.f);
    StarGOs[static_cast<std::size_t>(k)]->object().SetActive(k < item.Lv);
  }
  const int fresh = item.Lv - 1;
  if (animation && panel && fresh >= 0 && fresh < static_cast<int>(StarGOs.size()) &&
      StarGOs[static_cast<std::size_t>(fresh)]) {
    panel->StarAnimation(*StarGOs[static_cast<std::size_t>(fresh)]);
  }
}

}  // namespace game
