#include "lobby/collection/collection_links.h"

#include <utility>

#include "engine/scene/object.h"
#include "lobby/shell/down_btns.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby/shell/top_info.h"
#include "lobby/shell/un_lock_tip_panel.h"

namespace game {

void CollectionLinks::Open(std::string_view view) {
  static constexpr std::pair<std::string_view, ViewType> kViews[] = {
      {"Battle", ViewType::Battle},        {"Role", ViewType::Role},         {"Equip", ViewType::Equip},
      {"RoleSyn", ViewType::RoleSyn},      {"EquipSyn", ViewType::EquipSyn}, {"RoleMap", ViewType::RoleMap},
      {"MainTalent", ViewType::MainTalent}};
  LobbyUIController* lobby = LobbyUIController::Instance.Get();
  if (!lobby) return;
  for (const auto& [name, type] : kViews) {
    if (name == view) return lobby->OpenView(type);
  }
}

void CollectionLinks::Bars(bool shown, bool withTopBar) {
  LobbyUIController* lobby = LobbyUIController::Instance.Get();
  if (!lobby) return;
  if (lobby->DownBtns) lobby->DownBtns->object().SetActive(shown);
  if (withTopBar && lobby->TopInfos) lobby->TopInfos->object().SetActive(shown);
}

bool CollectionLinks::AtHomeTab() {
  const LobbyUIController* lobby = LobbyUIController::Instance.Get();
  return lobby && lobby->ShownView() == ViewType::Battle;
}

void CollectionLinks::SetTabDot(std::string_view tab, bool on) {
  LobbyUIController* lobby = LobbyUIController::Instance.Get();
  if (!lobby || !lobby->DownBtns) return;
  if (tab == "Talent") lobby->DownBtns->SetRedDotActive(ClickBtnType::Talent, on);
  if (tab == "Equip") lobby->DownBtns->SetRedDotActive(ClickBtnType::Equip, on);
}

void CollectionLinks::AnnounceSystem(int systemRow) {
  LobbyUIController* lobby = LobbyUIController::Instance.Get();
  if (lobby && lobby->UnLockTipPanel) lobby->UnLockTipPanel->Announce(systemRow);
}

}  // namespace game
