/*
 * Offers occupations and gives the hero the weapon of the chosen one. OnShow pairs Items with
 * ItemId by position and fills the choices; a click on an OccupationItem stores the weapon in
 * HeroManager, updates the card pool and closes the panel, which sets the time scale again.
 */
#include "battle/ui/occupation_panel.h"

#include "battle/heroes/hero_base.h"
#include "battle/heroes/hero_manager.h"
#include "battle/ui/card_pool_data.h"
#include "battle/ui/occupation_item.h"
#include "battle/ui/ui_manager.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "foundation/state/glabol_data.h"

namespace game {

REGISTER_BEHAVIOUR(OccupationPanel);
REGISTER_BEHAVIOUR(OccupationItem);

void OccupationPanel::OnCreate() {
  Instance = this;
  if (object().ChildCount() > 0) object().Child(0).SetActive(false);
  // A choice not numbered by the layout takes the number of its place, so that the first opening offers it.
  for (std::size_t k = 0; k < Items.size(); ++k) {
    if (Items[k] && Items[k]->OccType == 0) Items[k]->OccType = static_cast<int>(k) + 1;
  }
}

// All choices are first hidden and unlocked, which undoes SetIsSelect; only those passed to Init
// appear. At hero level 1 every pair is offered; later, with three pairs and occupation 2, choices
// 1 and 3 remain. Without a hero none is shown.
void OccupationPanel::OnShow() {
  for (const auto& item : Items) {
    if (!item) continue;
    item->object().SetActive(false);
    if (item->btn_Select) item->btn_Select->SetInteractable(true);
  }
  if (UIManager::Instance) UIManager::Instance->OpenAnimation(object(), 0);
  const HeroBase* hero = HeroManager::Instance ? HeroManager::Instance->HeroBaseProxy.Get() : nullptr;
  for (std::size_t k = 0; k < Items.size() && k < ItemId.size(); ++k) {
    // The occupation already chosen is not offered again: each choice compares its own number.
    if (Items[k] && hero && (hero->CurLv() == 1 || Items[k]->OccType != hero->occupationType)) {
      Items[k]->Init(ItemId[k], static_cast<int>(k) + 1);
    }
  }
}

void OccupationPanel::SetIsSelect(bool value) {
  isSelect = value;
  if (!value) return;
  for (const auto& item : Items) {
    if (item && item->btn_Select) item->btn_Select->SetInteractable(false);
  }
}

void OccupationPanel::ClosePanel() {
  // Hidden first, so that HasPanelActive is asked when this panel is already inactive.
  SetActive(false);
  engine::game_time::SetScale(GlabolData::GameTimeScale);
  if (UIManager::Instance) UIManager::Instance->ControlJoystickShow(!UIManager::Instance->HasPanelActive());
}

void OccupationItem::OnStart() {
  if (btn_Select) btn_Select->onClick.Add(this, [this] { OnClickBtnSelect(); });
}

void OccupationItem::Init(const std::string& itemId, int occType, int /*type*/) {
  SetActive(true);
  ItemId = itemId;
  OccType = occType;
}

// The first choice sets the hero's occupation and calls InitList once type and weapon are stored.
// A later one adds its weapon at level 1 and a single card: after 2 and then 3, occupationType is
// still 2.
void OccupationItem::OnClickBtnSelect() {
  HeroManager* heroes = HeroManager::Instance.Get();
  if (!heroes || !heroes->HeroBaseProxy) return;
  if (heroes->HeroBaseProxy->occupationType == 0) {
    if (OccupationPanel::Instance) OccupationPanel::Instance->SetIsSelect(true);
    heroes->HeroBaseProxy->occupationType = OccType;
    heroes->HeroOccupationWeapons.emplace_back(ItemId, 1, 0);
    CardPoolData::InitList();
  } else {
    heroes->HeroOccupationWeapons.emplace_back(ItemId, 1, 0);
    CardPoolData::AddCard(1, LvupItem(ItemId, 1, 0));
  }
  if (OccupationPanel::Instance) OccupationPanel::Instance->ClosePanel();
}

}  // namespace game
