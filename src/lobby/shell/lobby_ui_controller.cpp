#include "lobby/shell/lobby_ui_controller.h"

#include <string_view>
#include <utility>

#include <fmt/core.h>

#include "engine/core/error.h"
#include "engine/input/input.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/text.h"
#include "foundation/analytics/analysis_manager.h"
#include "foundation/services/guide/guide_mask.h"
#include "foundation/services/interface/ui_const.h"
#include "foundation/services/language/multilingual_manager.h"
#include "foundation/services/sound/sfx.h"
#include "foundation/services/sound/sound_manager.h"
#include "foundation/state/game_data.h"
#include "foundation/state/player_data.h"
#include "foundation/tables/Template/static_system_unlock.h"
#include "foundation/tables/tab_get.h"
#include "lobby/collection/collection_links.h"
#include "lobby/collection/equip_view.h"
#include "lobby/collection/role_map_view.h"
#include "lobby/collection/role_view.h"
#include "lobby/shell/char_show_panel.h"
#include "lobby/shell/down_btns.h"
#include "lobby/shell/first_purchase_panel.h"
#include "lobby/shell/level_up_panel.h"
#include "lobby/shell/loading_panel.h"
#include "lobby/shell/lobby_view.h"
#include "lobby/shell/open_box_panel.h"
#include "lobby/shell/reconnection_game_panel.h"
#include "lobby/shell/reward_on_lobby_panel.h"
#include "lobby/shell/rward_item.h"
#include "lobby/shell/setting_panel.h"
#include "lobby/shell/system_unlocks.h"
#include "lobby/shell/tip_item_frame.h"
#include "lobby/shell/tip_rward_frame.h"
#include "lobby/shell/top_info.h"
#include "lobby/shell/uifx_item_flock.h"
#include "lobby/shell/un_lock_tip_panel.h"
#include "lobby/shop_tasks/mail/mail_panel.h"
#include "lobby/shop_tasks/missions/mission_panel.h"
#include "lobby/shop_tasks/missions/novice_task_panel.h"
#include "lobby/shop_tasks/offers/daily_deal_view.h"
#include "lobby/shop_tasks/offers/growth_fund_view.h"
#include "lobby/shop_tasks/offers/monthly_cards_view.h"
#include "lobby/shop_tasks/patrol/patrol_panel.h"
#include "lobby/shop_tasks/sign_in/daily_reward_panel.h"
#include "lobby/shop_tasks/sign_in/rookie_panel.h"
#include "net/account/account_manager.h"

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
  // Reward icons made anywhere in the lobby explain their item through its tooltip.
  RwardItem::OpenItemTip = [](int itemId, engine::Vec2 at) {
    if (game::TipItemFrame* tip = Part(&LobbyUIController::TipItemFrame)) tip->OpenFrame(itemId, at);
  };
}

void LobbyUIController::OnStart() {
  if (SoundManager::Instance) SoundManager::Instance->PlayBGM(Bgm::kLobby);
  engine::game_time::SetScale(1.f);
  // The lobby's tutorials point through the scene's own mask.
  if (engine::Object* mask = engine::scenes::Find("Canvas/GuideMask")) {
    if (auto* guideMask = mask->Get<GuideMask>()) guideMask->Init();
  }
  // The cards of an earlier lobby have gone with it.
  if (PlayerData* player = GameData::PlayerData.get()) {
    player->AllRoles.clear();
    player->AllEquips.clear();
  }
  if (TopInfos) {
    TopInfos->LoginRefreshTextInfo();
    TopInfos->RefreshTextInfo();
  }
  // The cards are built while their views are still hidden: the hero in use and the worn gear give the totals that
  // the home tab shows and the next battle fights with.
  // A lobby loaded with no login behind it has no player to build them from.
  const auto roles = static_cast<std::size_t>(ViewType::Role);
  if (GameData::PlayerData && roles < views.size() && views[roles]) {
    if (auto* roleView = views[roles]->Get<RoleView>()) roleView->AddRoleItem();
  }
  if (GameData::PlayerData && EquipView) EquipView->AddEquipItem();
  // The hero atlas's entries are built with the lobby, and a waiting collection reward lights the Equip tab.
  const auto atlasIndex = static_cast<std::size_t>(ViewType::RoleMap);
  if (atlasIndex < views.size() && views[atlasIndex]) {
    if (auto* atlas = views[atlasIndex]->Get<RoleMapView>()) {
      atlas->InitMapRoleData();
    }
  }
  // New heroes and pieces from the server join their list.
  AccountManager::Instance().ItemCreated.Add(this, [](const std::shared_ptr<BackpackItemData>& data) {
    if (data) CollectionLinks::CreateItem(*data);
  });
  // The fund's tracks follow the cached record from the start, for the home tab's marker.
  if (GrowthFundView) GrowthFundView->RefreshReward(false);
  OpenView(ViewType::Battle);
  PlayerData::UpdataAttributeData();
  if (LobbyView) LobbyView->InitMapLevel();
  if (SystemUnlocked(SystemRow::kEquip)) CollectionLinks::RefreshEquipDot(true);
}

void LobbyUIController::Update() {
  // Development key B: the box opening of a sample draw, to look at it and its hero show.
  if (engine::input::DevKeyDown("B") && OpenBoxPanel && !OpenBoxPanel->IsActive()) OpenBoxPanel->OpenSample();
}

void LobbyUIController::OpenView(ViewType viewType) {
  shown = viewType;
  if (TipRwardFrame) TipRwardFrame->CloseFrame();
  const auto wanted = static_cast<std::size_t>(viewType);
  for (std::size_t i = 0; i < views.size(); ++i) {
    if (views[i]) views[i]->SetActive(i == wanted);
  }
  if (SystemUnlocked(SystemRow::kEquip)) CollectionLinks::RefreshEquipDot();
}

void LobbyUIController::ClickAni(engine::Transform& trans, engine::Action action) {
  if (SoundManager::Instance) SoundManager::Instance->PlaySE(Sfx::kButtonPress);
  // A punch restores the scale it found, so a second press during the first does not grow the button.
  engine::tween::PunchScale(trans, 0.1f, 0.1f, 1, 1.f).RealTime().OnComplete(std::move(action));
}

void LobbyUIController::PopupAni(engine::Transform& trans, engine::Action action) {
  UIConst::PopupAni(trans, std::move(action));
}

void LobbyUIController::ReportButton(const char* buttonName) {
  platform::analytics::EventParameters parameters;
  parameters.Add("level_int", std::to_string(GameData::level_int));
  parameters.Add("button_name", buttonName);
  VoskSingleton<AnalysisManager>::Instance().Analysis("gt_all_button_click", &parameters);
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
  // The start-up's notices also wait behind the reward pop-up and the patrol, and a tutorial must not open over
  // the hero choice or the trial offer, which only a touch closes.
  for (const char* offer : {"OpenOneOfFivePanel", "CharAdsFreePanel"}) {
    if (const engine::Object* panel = object().FindChild(offer); panel && panel->ActiveSelf()) return true;
  }
  return (LevelUpPanel && LevelUpPanel->object().ActiveSelf()) ||
         (UnLockTipPanel && UnLockTipPanel->object().ActiveSelf()) ||
         (RewardOnLobbyPanel && RewardOnLobbyPanel->object().ActiveSelf()) ||
         (PatrolPanel && PatrolPanel->object().ActiveSelf());
}

void LobbyUIController::OpenEventSystem() {
  if (EventSystem) EventSystem->SetActive(true);
}

void LobbyUIController::DelayOpenEventSystem(float time) {
  CallAfter("OpenEventSystem", time, &LobbyUIController::OpenEventSystem);
}

}  // namespace game
