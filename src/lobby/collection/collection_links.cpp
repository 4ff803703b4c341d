/*
 * Gives the collection's screens one narrow way to the lobby, so that they need not hold pointers
 * to it or to each other. Each call fetches the lobby controller afresh and checks the part it
 * needs, which makes the calls harmless no-ops outside a lobby. Screens and panels are found by
 * type under the lobby's root, hidden ones included. The largest piece of logic is the Equip tab's
 * red dot, which is recomputed from the live views rather than stored.
 */
#include "lobby/collection/collection_links.h"

#include <algorithm>
#include <utility>

#include "engine/scene/object.h"
#include "foundation/services/language/multilingual_manager.h"
#include "foundation/services/sound/sound_manager.h"
#include "foundation/state/backpack_item_data.h"
#include "foundation/state/player_data.h"
#include "lobby/collection/equip_info_panel.h"
#include "lobby/collection/equip_view.h"
#include "lobby/collection/role_info_panel.h"
#include "lobby/collection/role_map_view.h"
#include "lobby/collection/role_view.h"
#include "lobby/shell/down_btns.h"
#include "lobby/shell/loading_panel.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby/shell/top_info.h"
#include "lobby/shell/un_lock_tip_panel.h"
#include "lobby/shop_tasks/shop/shop_view.h"
#include "net/account/account_manager.h"

namespace game {

namespace {

// The names that `Open` and `Shown` accept, compared exactly and with case. A new view needs a row
// here, since an unknown name is passed over without a sign.
constexpr std::pair<std::string_view, ViewType> kViews[] = {
    {"Battle", ViewType::Battle},     {"Role", ViewType::Role},
    {"Equip", ViewType::Equip},       {"RoleSyn", ViewType::RoleSyn},
    {"EquipSyn", ViewType::EquipSyn}, {"AniSyn", ViewType::AniSyn},
    {"RoleMap", ViewType::RoleMap},   {"MainTalent", ViewType::MainTalent}};

/// The system id of the hero list in the unlocked systems.
constexpr int kHeroSystem = 10;

}  // namespace

// A replaceable function rather than a fixed method: whoever assigns another one changes what a
// tapped hero card does everywhere that calls it.
std::function<void(RoleItem&)> CollectionLinks::OpenRole = [](RoleItem& card) {
  if (auto* panel = Find<RoleInfoPanel>()) panel->OpenPanel(card);
};

std::function<void(EquipItem&)> CollectionLinks::OpenEquip = [](EquipItem& card) {
  if (auto* panel = Find<EquipInfoPanel>()) panel->OpenPanel(card);
};

void CollectionLinks::Open(std::string_view view) {
  LobbyUIController* lobby = LobbyUIController::Instance.Get();
  if (!lobby) return;
  for (const auto& [name, type] : kViews) {
    // Names are unique in the table, so the search ends at the first match.
    if (name == view) return lobby->OpenView(type);
  }
}

bool CollectionLinks::Shown(std::string_view view) {
  const LobbyUIController* lobby = LobbyUIController::Instance.Get();
  if (!lobby) return false;
  for (const auto& [name, type] : kViews) {
    // The name is turned into its view type and compared with the lobby's current view; a name
    // outside the table gives false.
    if (name == view) return lobby->ShownView() == type;
  }
  return false;
}

engine::Object* CollectionLinks::LobbyRoot() {
  LobbyUIController* lobby = LobbyUIController::Instance.Get();
  // `Find` searches below this object, so a null here is what makes every `Find` outside a lobby
  // return null.
  return lobby ? &lobby->object() : nullptr;
}

void CollectionLinks::RefreshTopBar() {
  LobbyUIController* lobby = LobbyUIController::Instance.Get();
  if (lobby && lobby->TopInfos) lobby->TopInfos->RefreshTextInfo();
}

// Recounts the dot from scratch and writes it either way, so it must be called after the lists
// hold the new state. Equipment tests always count. The hero tests depend on whether the hero
// system is unlocked.
void CollectionLinks::RefreshEquipDot(bool firstCount) {
  LobbyUIController* lobby = LobbyUIController::Instance.Get();
  if (!lobby || !lobby->DownBtns) return;
  const EquipView* equips = lobby->EquipView.Get();
  const RoleView* heroes = Find<RoleView>();
  const auto& unlocked = AccountManager::Instance().LoginData;
  bool heroSystem = false;
  // Each layer of the login answer may be absent; without the list the hero system counts as
  // locked.
  if (unlocked && unlocked->body && unlocked->body->gameData && unlocked->body->gameData->systemUnlock) {
    heroSystem = std::ranges::find(*unlocked->body->gameData->systemUnlock, kHeroSystem) !=
                 unlocked->body->gameData->systemUnlock->end();
  }
  // One of the three is enough: a piece that can be raised, a merge that is possible or a piece
  // that can be put on.
  bool on = equips && (equips->GetCanUp() || equips->CanSyn() || equips->CanEquip());
  // While the hero system is locked, a possible hero merge lights the dot on the first count only;
  // a later recount with no equipment reason clears it.
  if (firstCount && !heroSystem) on = (heroes && heroes->CanSyn()) || on;
  // Once unlocked, three hero reasons join: a merge, an upgrade of the hero in use, or an atlas
  // reward. With nothing to do for equipment, a waiting atlas reward alone lights the dot.
  if (heroSystem) {
    on = on || (heroes && heroes->CanSyn()) ||
         (PlayerData::NowUseRoleItem && PlayerData::NowUseRoleItem->CanUpgrade()) || AtlasRewardWaits();
  }
  lobby->DownBtns->SetRedDotActive(ClickBtnType::Equip, on);
}

bool CollectionLinks::AtlasRewardWaits() {
  const RoleMapView* atlas = Find<RoleMapView>();
  // Without an atlas view in the lobby the answer is no.
  return atlas && atlas->IsHaveLockGet();
}

void CollectionLinks::Busy(bool withSpinner) { LoadingPanel::Open(withSpinner); }

void CollectionLinks::NotBusy() { LoadingPanel::Close(); }

void CollectionLinks::Press(engine::Transform& pressed, engine::Action after) {
  LobbyUIController::ClickAni(pressed, std::move(after));
}

void CollectionLinks::Toast(int languageRow) {
  if (LobbyUIController* lobby = LobbyUIController::Instance.Get()) {
    // A missing language row still opens the toast, with empty text.
    lobby->OpenOtherTip(MultilingualManager::GetValue(languageRow).value_or(""));
  }
}

void CollectionLinks::PlaySound(int id) {
  if (SoundManager::Instance) SoundManager::Instance->PlaySE(id);
}

void CollectionLinks::Bars(bool shown, bool withTopBar) {
  LobbyUIController* lobby = LobbyUIController::Instance.Get();
  if (!lobby) return;
  // The two bars are tested separately, so one missing does not stop the other. Without
  // `withTopBar` the top bar keeps its present state.
  if (lobby->DownBtns) lobby->DownBtns->object().SetActive(shown);
  if (withTopBar && lobby->TopInfos) lobby->TopInfos->object().SetActive(shown);
}

bool CollectionLinks::AtHomeTab() {
  const LobbyUIController* lobby = LobbyUIController::Instance.Get();
  return lobby && lobby->DownBtns && lobby->DownBtns->Selected() == ClickBtnType::Battle;
}

int CollectionLinks::GuideDraw() { return ShopView::GuideDrawType; }

void CollectionLinks::SetTabDot(std::string_view tab, bool on) {
  LobbyUIController* lobby = LobbyUIController::Instance.Get();
  if (!lobby || !lobby->DownBtns) return;
  if (tab == "Talent") lobby->DownBtns->SetRedDotActive(ClickBtnType::Talent, on);
  // This is the same dot that `RefreshEquipDot` writes, so whichever call comes last decides it.
  if (tab == "Equip") lobby->DownBtns->SetRedDotActive(ClickBtnType::Equip, on);
}

void CollectionLinks::CreateItem(const BackpackItemData& data) {
  // The weapon slot stands for heroes here: such an item goes to the hero list, any other slot to
  // the equipment list. The present `sortIndex` is passed back in so that the player's sorting
  // survives the rebuild.
  if (data.EquipType == EquipType::Weapon) {
    if (auto* heroes = Find<RoleView>()) heroes->RefreshRoleItems(heroes->sortIndex, nullptr);
    return;
  }
  LobbyUIController* lobby = LobbyUIController::Instance.Get();
  if (lobby && lobby->EquipView) lobby->EquipView->RefreshEquipItems(lobby->EquipView->sortIndex, nullptr);
}

void CollectionLinks::AnnounceSystem(int systemRow) {
  LobbyUIController* lobby = LobbyUIController::Instance.Get();
  if (lobby && lobby->UnLockTipPanel) lobby->UnLockTipPanel->Announce(systemRow);
}

}  // namespace game
