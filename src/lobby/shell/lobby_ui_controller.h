// The lobby's root and the one place its screens find each other: it holds the lobby's canvas, input switch,
// views, bars and pop-ups, switches between the full-screen views and offers the shared interface steps (the press
// feedback, the pop-up entrance, the notice toast). It is absent outside the lobby.
#pragma once

#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "lobby/shell/view_type.h"

namespace engine {
class Object;
class Transform;
}  // namespace engine

namespace game {

class CharShowPanel;
class DailyDealView;
class DailyRewardPanel;
class DownBtns;
class EquipView;
class FirstPurchasePanel;
class GrowthFundView;
class MailPanel;
class MissionPanel;
class MonthlyCardsView;
class NoviceTaskPanel;
class PatrolPanel;
class RookiePanel;
class LevelUpPanel;
class LoadingPanel;
class LobbyView;
class OpenBoxPanel;
class ReconnectionGamePanel;
class RewardOnLobbyPanel;
class SettingPanel;
class TipItemFrame;
class TipRwardFrame;
class UIFX_ItemFlock;
class UnLockTipPanel;
class TopInfo;

class LobbyUIController : public engine::Behaviour {
 public:
  /// Set when the lobby is created; reads as absent once it has gone.
  static inline engine::Ref<LobbyUIController> Instance;
  /// The part of the lobby that `member` holds, or nothing outside a lobby:
  /// `LobbyUIController::Part(&LobbyUIController::MailPanel)`.
  template <class T>
  static T* Part(engine::Ref<T> LobbyUIController::*member) {
    return Instance ? (Instance.Get()->*member).Get() : nullptr;
  }

  engine::Ref<engine::Object> canvas;
  /// The lobby's input switch: off, no tap reaches the lobby.
  engine::Ref<engine::Object> EventSystem;
  engine::Ref<game::LobbyView> LobbyView;
  engine::Ref<game::EquipView> EquipView;
  engine::Ref<game::DownBtns> DownBtns;
  engine::Ref<TopInfo> TopInfos;
  engine::Ref<game::LoadingPanel> LoadingPanel;
  engine::Ref<game::ReconnectionGamePanel> ReconnectionGamePanel;
  engine::Ref<game::LevelUpPanel> LevelUpPanel;
  /// The full-screen views by `ViewType`; a view not built yet is an empty object that stays hidden.
  std::vector<engine::Ref<engine::Object>> views;
  /// The two-second toast; its first child holds the text.
  engine::Ref<engine::Object> SystemLockTip;
  /// The reward pop-up, the flying icons that feed the counters, the settings and the notice of a newly opened
  /// feature.
  engine::Ref<game::RewardOnLobbyPanel> RewardOnLobbyPanel;
  engine::Ref<game::UIFX_ItemFlock> UIFX_ItemFlock;
  engine::Ref<game::SettingPanel> SettingPanel;
  engine::Ref<game::UnLockTipPanel> UnLockTipPanel;
  // The pop-ups and views the home tab's side buttons open.
  engine::Ref<game::PatrolPanel> PatrolPanel;
  engine::Ref<game::DailyRewardPanel> DailyRewardPanel;
  engine::Ref<game::MissionPanel> MissionPanel;
  engine::Ref<game::NoviceTaskPanel> NoviceTaskPanel;
  engine::Ref<game::RookiePanel> RookiePanel;
  engine::Ref<game::MailPanel> MailPanel;
  engine::Ref<game::FirstPurchasePanel> FirstPurchasePanel;
  engine::Ref<game::GrowthFundView> GrowthFundView;
  engine::Ref<game::MonthlyCardsView> MonthlyCardsView;
  engine::Ref<game::DailyDealView> DailyDealView;
  /// The box opening, and the show of the new heroes it brings.
  engine::Ref<game::OpenBoxPanel> OpenBoxPanel;
  engine::Ref<game::CharShowPanel> CharShowPanel;
  /// The chest preview and the item tooltip.
  engine::Ref<game::TipRwardFrame> TipRwardFrame;
  engine::Ref<game::TipItemFrame> TipItemFrame;
  FIELDS(canvas, EventSystem, LobbyView, EquipView, DownBtns, TopInfos, LoadingPanel, ReconnectionGamePanel,
         LevelUpPanel, views, SystemLockTip, RewardOnLobbyPanel, UIFX_ItemFlock, SettingPanel, UnLockTipPanel,
         PatrolPanel, DailyRewardPanel, MissionPanel, NoviceTaskPanel, RookiePanel, MailPanel, FirstPurchasePanel,
         GrowthFundView, MonthlyCardsView, DailyDealView, OpenBoxPanel, CharShowPanel, TipRwardFrame, TipItemFrame)

  /// Shows that view and hides the others, with the chest preview closed. The bars stay as they are.
  void OpenView(ViewType viewType);
  /// The view shown now.
  ViewType ShownView() const { return shown; }

  /// The press feedback: the press sound and a short punch of `trans` in real time, then `action`.
  static void ClickAni(engine::Transform& trans, engine::Action action = {});
  /// The pop-up entrance: from nothing to full size, then a small punch, in real time.
  static void PopupAni(engine::Transform& trans, engine::Action action = {});

  /// Reports a press of a lobby button: the event "gt_all_button_click" with the battle counter and the button's
  /// number.
  static void ReportButton(const char* buttonName);

  /// The not-yet-open toast of that row of `static_system_unlock`.
  void OpenUnLockTip(int orderId);
  /// The toast with any text.
  void OpenOtherTip(const std::string& info);
  void CloseUnLockTip();

  /// A pop-up is up that the start-up's notices wait behind.
  bool HasPanelActive() const;

  /// Lobby input back on, at once or after `time` seconds.
  void OpenEventSystem();
  void DelayOpenEventSystem(float time);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void Update() override;

 private:
  ViewType shown = ViewType::Battle;
};

}  // namespace game
