/*
 * A one-way flag gates a per-frame distance test: arming schedules the flag through a delayed
 * call, and the update that finds the hero near clears it, then opens the panel, drops the marker
 * entry and destroys the object.
 */
#include "battle/entities/altar_logic.h"

#include "battle/entities/target_icon_controller.h"
#include "battle/heroes/hero_manager.h"
#include "battle/ui/ui_manager.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"

namespace game {

REGISTER_BEHAVIOUR(AltarLogic);

void AltarLogic::InitTreasure() {
  TargetIconController::Instance().ItemAltarDatas.emplace_back(&object());
  CallAfter("BeginCheck", kArmSeconds, &AltarLogic::BeginCheck);
}

void AltarLogic::BeginCheck() { checking = true; }

void AltarLogic::Update() {
  if (!checking) return;
  const engine::Vec2 at = engine::XY(transform().Position());
  if (engine::Distance(at, engine::XY(HeroManager::POS())) >= kPickUpDistance) return;
  checking = false;
  // The panel pauses the battle at once and waits behind any other open panel.
  if (UIManager* hub = UIManager::Instance.Get()) hub->OpenAltarPanel();
  // The entry was made from this object's address, so it leaves the list before the object is
  // destroyed.
  TargetIconController::Remove(TargetIconController::Instance().ItemAltarDatas, &object());
  object().Destroy();
}

}  // namespace game
