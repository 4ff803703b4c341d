/*
 * Draws one slot from a kind and a position. InitData stores the two and RefreshView looks the
 * record up anew, so calling RefreshView again picks up a changed level or list.
 */
#include "battle/ui/display_item.h"

#include "battle/heroes/hero_manager.h"
#include "battle/ui/card_look.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/ui/graphic.h"

namespace game {

REGISTER_BEHAVIOUR(DisplayItem);

void DisplayItem::InitData(int itemId, int type) {
  ItemId = itemId;
  Type = type;
  RefreshView();
}

void DisplayItem::RefreshView() {
  curStar = 0;
  const LvupItem* item = nullptr;
  if (HeroManager::Instance) {
    const auto& list = Type == kWeapons ? HeroManager::Instance->HeroWeapons
                       : Type == kBuffs ? HeroManager::Instance->HeroBuffs
                                        : HeroManager::Instance->HeroOccupationWeapons;
    // A position past the end leaves item null, and the slot is then drawn empty with curStar 0.
    if (ItemId >= 0 && ItemId < static_cast<int>(list.size())) item = &list[static_cast<std::size_t>(ItemId)];
  }
  if (item) curStar = item->Lv;
  if (Type == kWeapons && BG) {
    BG->SetSprite(!item ? "Sprite/pause_skillbgnull"
                        : std::string("Sprite/pause_skillbg") + (curStar == card_look::kTopWeaponLevel ? "B" : "A"));
  }
  if (icon) {
    icon->SetSprite(item ? card_look::Icon(item->WeaponID, item->Lv) : std::string());
    icon->SetAlpha(item ? 1.f : 0.f);
  }
  // Level 6 swaps the row of stars for the single evolved one; an empty slot, at 0, shows neither.
  const bool evolved = curStar == card_look::kTopWeaponLevel;
  if (star) star->SetActive(curStar != 0 && !evolved);
  if (sixStar) sixStar->SetActive(evolved);
  // Star k lights while k is below the level: level 3 lights stars 0, 1 and 2.
  for (int k = 0; k < static_cast<int>(stars.size()); ++k) {
    if (stars[static_cast<std::size_t>(k)]) stars[static_cast<std::size_t>(k)]->SetActive(k < curStar);
  }
}

}  // namespace game
