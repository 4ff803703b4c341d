/*
 * Runs the level-up pop-up from opening to the flight of its rewards. Opening stops scaled time,
 * rebuilds the icons from the reward and starts the routine that reveals them; closing restores
 * time, clears the icons and launches the flights. Whether gems or energy fly is remembered from
 * the opening, because closing no longer has the reward at hand.
 */
#include "lobby/shell/level_up_panel.h"

#include <fmt/core.h>

#include "engine/scene/behaviour_type.h"
#include "engine/scene/game_time.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/services/sound/sfx.h"
#include "foundation/services/sound/sound_manager.h"
#include "foundation/state/player_data.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby/shell/reward_icon_pop.h"
#include "lobby/shell/reward_on_lobby_panel.h"
#include "lobby/shell/rward_item.h"
#include "lobby/shell/top_info.h"
#include "lobby/shell/uifx_item_flock.h"
#include "lobby/shop_tasks/claim_flight.h"

namespace game {

REGISTER_BEHAVIOUR(LevelUpPanel);

namespace {

/// The icons wait for the body's entrance, then pop in together.
constexpr float kIconsWait = 0.2f + 0.15f;

}  // namespace

void LevelUpPanel::OnCreate() { btn_Close->onClick.Add(this, &LevelUpPanel::ClosePanel); }

void LevelUpPanel::OpenPanel(const account::Reward& reward) {
  // From here until `ClosePanel` scaled time does not advance, so the panel's own waits must use
  // real time.
  engine::game_time::SetScale(0.f);
  haveGem = reward.diamond > 0;
  haveEnergy = reward.energy > 0;
  SetActive(true);
  LobbyUIController::PopupAni(trans_BG->transform());
  tex_Value->SetText(fmt::format("Lv {}", PlayerData::PlayerLevel));
  for (const auto& child : trans_reward->Children()) child->Destroy();
  for (const auto& [item, amount] : RewardOnLobbyPanel::RewardIcons(reward)) {
    engine::Instantiate("UI/RwardItem", trans_reward.Get()).Require<RwardItem>().initData(item, amount, false);
  }
  // Started after the icons are built, since the routine takes its list of children when it runs.
  StartRoutine(PopIn());
}

engine::Routine LevelUpPanel::PopIn() {
  const auto icons = trans_reward->Children();
  for (const auto& icon : icons) icon->SetActive(false);
  // A scaled wait would never end while the time scale is 0.
  co_await engine::WaitRealSeconds(kIconsWait);
  for (const auto& icon : icons) {
    // The panel can be closed during the wait, which destroys the icons, so each one is tested
    // before use.
    if (!icon) continue;
    if (SoundManager::Instance) SoundManager::Instance->PlaySE(Sfx::kRewardReveal);
    PopRewardIcon(*icon, {}, true);
  }
}

void LevelUpPanel::ClosePanel() {
  // Undoes the stop made in `OpenPanel`; leaving by another path would keep the lobby's scaled
  // time frozen.
  engine::game_time::SetScale(1.f);
  if (SoundManager::Instance) SoundManager::Instance->PlaySE(Sfx::kButtonBack);
  SetActive(false);
  for (const auto& child : trans_reward->Children()) child->Destroy();
  if (LobbyUIController::Instance && LobbyUIController::Instance->TopInfos) {
    LobbyUIController::Instance->TopInfos->RefreshTextInfo();
  }
  // The counters catch up, and the lobby takes touches again, as the icons set off.
  const auto landed = engine::Action::Unowned([] {
    // Looked up again on landing, because the lobby may be gone by the time the icons arrive.
    LobbyUIController* lobby = LobbyUIController::Instance.Get();
    if (!lobby) return;
    lobby->OpenEventSystem();
    if (lobby->TopInfos) lobby->TopInfos->RefreshTextInfo();
  });
  // Both flights get the same callback, so a reward with gems and energy hands it over twice;
  // repeating it only reopens touches and refreshes the counters again.
  if (haveGem) claim_flight::ToTopBar(UIFX_ItemFlock::kGem, landed);
  if (haveEnergy) claim_flight::ToTopBar(UIFX_ItemFlock::kEnergy, landed);
}

}  // namespace game
