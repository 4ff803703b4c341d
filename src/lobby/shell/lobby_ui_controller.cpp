#include "lobby/shell/lobby_ui_controller.h"

#include <string_view>
#include <utility>

#include <fmt/core.h>

#include "engine/core/error.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/text.h"
#include "foundation/services/interface/ui_const.h"
#include "foundation/services/language/multilingual_manager.h"
#include "foundation/services/sound/sfx.h"
#include "foundation/services/sound/sound_manager.h"
#include "foundation/state/game_data.h"
#include "foundation/state/player_data.h"
#include "foundation/tables/Template/static_system_unlock.h"
#include "foundation/tables/tab_get.h"
#include "lobby/collection/equip_view.h"
#include "lobby/collection/role_view.h"
#include "lobby/shell/down_btns.h"
#include "lobby/shell/level_up_panel.h"
#include "lobby/shell/loading_panel.h"
#include "lobby/shell/lobby_view.h"
#include "lobby/shell/reconnection_game_panel.h"
#include "lobby/shell/reward_on_lobby_panel.h"
#include "lobby/shell/setting_panel.h"
#include "lobby/shell/top_info.h"
#include "lobby/shell/uifx_item_flock.h"
#include "lobby/shell/un_lock_tip_panel.h"

namespace game {

REGISTER_BEHAVIOUR(LobbyUIController);

namespace {

constexpr float kToastSeconds = 2.f;
constexpr const char* kToastTimer = "CloseUnLockTip";

}  // namespace

void LobbyUIController::OnCreate() {
  Instance = this;
  // Input stays off until the home tab has finished its start-up.
  if (LoadingPanel) LoadingPanel->OpenPanel(false);
}

void LobbyUIController::OnStart() {
  if (SoundManager::Instance) SoundManager::Instance->PlayBGM(Bgm::kLobby);
  engine::game_time::SetScale(1.f);
  // The cards of an earlier lobby have gone with it.
  if (PlayerData* player = GameData::PlayerData.get()) {
    player->AllRoles.clear();
    player->AllEquips.clear();
  }
  if (TopInfos) {
    TopInfos->LoginRefreshTextInfo();
    TopInfos->RefreshTextInfo();
  }
  // The hero list and the equipment tab are built now, hidden: the totals of the next battle are read from their
  // cards of the hero in use and of the worn pieces.
  if (views.size() > static_cast<std::size_t>(ViewType::Role) && views[static_cast<std::size_t>(ViewType::Role)]) {
    if (auto* heroes = views[static_cast<std::size_t>(ViewType::Role)]->Get<RoleView>()) heroes->AddRoleItem();
  }
  if (EquipView) EquipView->AddEquipItem();
  OpenView(ViewType::Battle);
  PlayerData::UpdataAttributeData();
  if (LobbyView) LobbyView->InitMapLevel();
}

void LobbyUIController::OpenView(ViewType viewType) {
  shown = viewType;
  const auto wanted = static_cast<std::size_t>(viewType);
  for (std::size_t i = 0; i < views.size(); ++i) {
    if (views[i]) views[i]->SetActive(i == wanted);
  }
}

void LobbyUIController::ClickAni(engine::Transform& trans, engine::Action action) {
  if (SoundManager::Instance) SoundManager::Instance->PlaySE(Sfx::kButtonPress);
  // A punch restores the scale it found, so a second press during the first does not grow the button.
  engine::tween::PunchScale(trans, 0.1f, 0.1f, 1, 1.f).RealTime().OnComplete(std::move(action));
}

void LobbyUIController::PopupAni(engine::Transform& trans, engine::Action action) {
  UIConst::PopupAni(trans, std::move(action));
}

void LobbyUIController::OpenUnLockTip(int orderId) {
  const auto& row = Template::static_system_unlock::Tables[orderId];
  const std::string tip =
      MultilingualManager::GetValue(TabGet::Get_static_language_list_ORDERID(row.UnlockTips)).value_or("");
  if (row.Level == 0 && row.Chapter == 0) {
    OpenOtherTip(tip);
    return;
  }
  const std::string before = tip.substr(0, tip.find("%s"));
  OpenOtherTip(before + std::to_string(row.Level != 0 ? row.Level : row.Chapter));
}

void LobbyUIController::OpenOtherTip(const std::string& info) {
  if (!SystemLockTip || SystemLockTip->ChildCount() == 0) return;
  if (auto* text = SystemLockTip->Child(0).Get<engine::ui::Text>()) text->SetText(info);
  SystemLockTip->SetActive(true);
  PopupAni(SystemLockTip->transform());
  // The first toast's timer still hides a newer one at its own time.
  CallAfter(kToastTimer, kToastSeconds, &LobbyUIController::CloseUnLockTip);
}

void LobbyUIController::CloseUnLockTip() {
  if (SystemLockTip) SystemLockTip->SetActive(false);
}

bool LobbyUIController::HasPanelActive() const {
  // The start-up's notices also wait behind the reward pop-up.
  return (LevelUpPanel && LevelUpPanel->object().ActiveSelf()) ||
         (UnLockTipPanel && UnLockTipPanel->object().ActiveSelf()) ||
         (RewardOnLobbyPanel && RewardOnLobbyPanel->object().ActiveSelf());
}

void LobbyUIController::OpenEventSystem() {
  if (EventSystem) EventSystem->SetActive(true);
}

void LobbyUIController::DelayOpenEventSystem(float time) {
  CallAfter("OpenEventSystem", time, &LobbyUIController::OpenEventSystem);
}

}  // namespace game
