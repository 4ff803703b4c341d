/*
 * Finds where on the canvas the icons must land and hands the landing callback to the lobby's
 * flock. `ToTopBar` picks a target in the top bar and then goes through `To`, so both share the
 * same fallback: with no flock or no target, the callback runs at once and its caller is not left
 * waiting.
 */
#include "lobby/shop_tasks/claim_flight.h"

#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/text.h"
#include "foundation/services/interface/ui_const.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby/shell/top_info.h"
#include "lobby/shell/uifx_item_flock.h"

namespace game::claim_flight {

void To(int type, const engine::Object* target, engine::Action landed) {
  LobbyUIController* lobby = LobbyUIController::Instance.Get();
  UIFX_ItemFlock* flock = lobby ? lobby->UIFX_ItemFlock.Get() : nullptr;
  if (!flock || !target) {
    if (landed) landed();
    return;
  }
  // The target's world position is turned into a canvas point once, here; a target that moves
  // afterwards is not followed.
  const engine::Vec2 end = UIConst::GetScreenPointToLocalPoint(engine::XY(target->transform().Position()));
  flock->SpawnItem1Flock(UIFX_ItemFlock::kIcons, {}, end, type, std::move(landed));
}

void ToTopBar(int type, engine::Action landed) {
  LobbyUIController* lobby = LobbyUIController::Instance.Get();
  const TopInfo* top = lobby ? lobby->TopInfos.Get() : nullptr;
  const engine::Ref<engine::ui::Text>* counter = nullptr;
  if (top) counter = type == UIFX_ItemFlock::kGem ? &top->text_gem : &top->text_energy;
  const engine::Object* text = counter && *counter ? &(*counter)->object() : nullptr;
  // The counter's icon stands beside its number; a counter without one takes the icons itself.
  const engine::Object* icon = text && text->Parent() ? text->Parent()->FindChild("Icon") : nullptr;
  To(type, icon ? icon : text, std::move(landed));
}

}  // namespace game::claim_flight
