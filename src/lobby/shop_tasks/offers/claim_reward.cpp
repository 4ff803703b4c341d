/*
 * Hands a claim's reward to the lobby's pop-up; when it returns false `closeCall` is dropped
 * unrun, so callers do their follow-up themselves.
 */
#include "lobby/shop_tasks/offers/claim_reward.h"

#include "lobby/shell/lobby_ui_controller.h"
#include "lobby/shell/reward_on_lobby_panel.h"

namespace game::claim_reward {

bool Show(const account::Reward* reward, engine::Action closeCall) {
  LobbyUIController* lobby = LobbyUIController::Instance.Get();
  if (!reward || !lobby || !lobby->RewardOnLobbyPanel) return false;
  lobby->RewardOnLobbyPanel->OpenPanel(*reward, std::move(closeCall));
  return true;
}

}  // namespace game::claim_reward
