/*
 * Turns the player's answer to the resume offer into stored state. Each button hands its action to
 * the shared press animation, which leads to ReConnect or ClosePanel. ReConnect closes the iris,
 * marks the snapshot for resuming and loads the battle by way of the loading scene, with the map
 * taken from ReconnectionData. ClosePanel hides the panel and zeroes the resume flag.
 */
#include "lobby/shell/reconnection_game_panel.h"

#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "foundation/state/glabol_data.h"
#include "foundation/state/player_data.h"
#include "foundation/state/reconnection_data.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby/shell/lobby_view.h"
#include "net/http/loading_level_map.h"

namespace game {

REGISTER_BEHAVIOUR(ReconnectionGamePanel);

void ReconnectionGamePanel::OnCreate() {
  Btn_No->onClick.Add(this, [this] {
    LobbyUIController::ClickAni(Btn_No->transform(), {this, &ReconnectionGamePanel::ClosePanel});
  });
  Btn_Yes->onClick.Add(this, [this] {
    // One answer only: a second tap during the press feedback does nothing.
    Btn_Yes->SetInteractable(false);
    Btn_No->SetInteractable(false);
    LobbyUIController::ClickAni(Btn_Yes->transform(), {this, &ReconnectionGamePanel::ReConnect});
  });
}

void ReconnectionGamePanel::OpenPanel() {
  SetActive(true);
  // The kit's pop-up has its dimmer first and the dialog after it.
  engine::Object* dialog = object().FindChild("Body");
  // Without a child named Body the first child pops in instead; with no children the panel simply
  // appears.
  if (!dialog && object().ChildCount() > 0) dialog = &object().Child(0);
  if (dialog) LobbyUIController::PopupAni(dialog->transform());
}

void ReconnectionGamePanel::ReConnect() {
  // The callback captures nothing and touches only static state, so it does not depend on this
  // panel still existing.
  LobbyView::CloseIris(Iris.Get(), engine::Action::Unowned([] {
                         ReconnectionData::SetValue(ReconnectEnum::ReConnect, 1);
                         LoadingLevelMap::LoadSceneId = LoadingLevelMap::kGameScene;
                         engine::scenes::Load("Loading");
                         // The assignment runs right to left, so both fields receive the saved
                         // level.
                         PlayerData::NowSelectLevel = GlabolData::CurMapID =
                             ReconnectionData::GetValue(ReconnectEnum::ReLevel);
                         GlabolData::CurMapKind = ReconnectionData::GetValue(ReconnectEnum::ReMapKind);
                       }));
}

void ReconnectionGamePanel::ClosePanel() {
  SetActive(false);
  ReconnectionData::SetValue(ReconnectEnum::ReConnect, 0);
  ReconnectionData::SetValue(ReconnectEnum::ReConnectTimes, 0);
}

}  // namespace game
