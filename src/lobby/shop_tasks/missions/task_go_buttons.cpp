/*
 * Gives task buttons their destinations in the lobby. Bind covers targets named by an id, while
 * InitTaskBtn and InitNoviceTaskBtn look up a row of static_mission_data and turn its Goto into a
 * bottom-bar tab, for the shop also a shop tab and a scroll. They share OnPress, which hides a
 * panel after the press animation and only then runs the destination. The lobby singleton is
 * looked up afresh inside the callbacks, since they run later than the binding.
 */
#include "lobby/shop_tasks/missions/task_go_buttons.h"

#include <algorithm>

#include "engine/render/material.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "foundation/services/sound/sfx.h"
#include "foundation/services/sound/sound_manager.h"
#include "foundation/state/game_data.h"
#include "foundation/state/player_data.h"
#include "foundation/tables/Template/static_mission_data.h"
#include "lobby/shell/down_btns.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby/shell/lobby_view.h"
#include "lobby/shell/system_unlocks.h"
#include "lobby/shop_tasks/achievement_item.h"
#include "lobby/shop_tasks/mission_item.h"
#include "lobby/shop_tasks/missions/mission_panel.h"
#include "lobby/shop_tasks/missions/novice_task_panel.h"
#include "lobby/shop_tasks/shop/buy_tip_panel.h"
#include "lobby/shop_tasks/shop/shop_view.h"
#include "net/account/account_manager.h"

namespace game {

namespace {

LobbyUIController* Lobby() { return LobbyUIController::Instance.Get(); }

/// Sound, press feedback, the panel hidden, then `go`.
void OnPress(const engine::Ref<engine::ui::Button>& button, engine::Ref<engine::Object> hide,
             std::function<void()> go) {
  button->onClick.Add(button.Get(), [button, hide, go] {
    if (SoundManager::Instance) SoundManager::Instance->PlaySE(Sfx::kButtonPress);
    LobbyUIController::ClickAni(button->transform(), engine::Action(button.Get(), [hide, go] {
                                  // An empty `hide` means the missions panel: BindRows passes
                                  // null, and InitNoviceTaskBtn does too when the lobby has no
                                  // seven-day panel.
                                  if (hide) {
                                    hide->SetActive(false);
                                  } else if (Lobby() && Lobby()->MissionPanel) {
                                    Lobby()->MissionPanel->SetActive(false);
                                  }
                                  go();
                                }));
  });
}

/// The home tab's gold-challenge entry still wears its locked look.
bool ChallengeLocked() {
  // A missing lobby, entry or image counts as unlocked, so the press goes on to request the
  // challenge data.
  const LobbyView* home = Lobby() ? Lobby()->LobbyView.Get() : nullptr;
  const engine::Object* entry = home ? home->object().FindChild("Btn_ChallengeGame") : nullptr;
  const auto* image = entry ? entry->Get<engine::ui::Image>() : nullptr;
  return image && image->material != engine::render::Material::Normal;
}

// The bar may be hidden at this point, as the challenge and role targets of Bind switch it off, so
// it is shown before the press.
void PressTab(ClickBtnType tab) {
  if (!Lobby() || !Lobby()->DownBtns) return;
  Lobby()->DownBtns->SetActive(true);
  Lobby()->DownBtns->Press(tab);
}

/// Where a row goes: a tab, and in the shop one of its tabs at a scroll (1 the top); shop tab 0 for the others.
struct GoTarget {
  ClickBtnType tab;
  int shopTab = 0;
  float scroll = 0.f;
};

/// The shop's rows by their kind of task.
struct ShopTarget {
  bool achievement;
  int targetType;
  int shopTab;
  float scroll;
};
// A shop row whose kind and TargetType are not both listed here gets no destination, so a new shop
// task needs an entry.
constexpr ShopTarget kShopTargets[] = {{false, 4, ShopView::kSales, 0.f},
                                       {false, 6, ShopView::kChest, 1.f},
                                       {false, 10, ShopView::kPrimary, 0.8f},
                                       {true, 19, ShopView::kChest, 1.f},
                                       {true, 24, ShopView::kPrimary, 0.8f}};

// Goto is compared as text. Only "3", the shop, needs the table: a mission with TargetType 10
// gives the primary tab at 0.8, while an achievement with TargetType 10 gives no target, which
// leaves its button unbound.
std::optional<GoTarget> TargetOf(const Template::static_mission_data& row, bool achievement) {
  if (row.Goto == "4") return GoTarget{ClickBtnType::Equip};
  if (row.Goto == "6") return GoTarget{ClickBtnType::Talent};
  if (row.Goto != "3") return std::nullopt;
  for (const ShopTarget& shop : kShopTargets) {
    if (shop.achievement == achievement && shop.targetType == row.TargetType) {
      return GoTarget{ClickBtnType::Shop, shop.shopTab, shop.scroll};
    }
  }
  return std::nullopt;
}

// The tab goes first, then the scroll within the shop; shopTab 0 or an absent ShopView ends the
// trip at the tab.
void Go(const GoTarget& target) {
  PressTab(target.tab);
  if (target.shopTab != 0 && ShopView::Instance) {
    ShopView::Instance->OpenShopToSpecificPos(target.shopTab, target.scroll, true);
  }
}

template <class Row>
void BindRows(std::vector<engine::Ref<Row>>& rows, bool achievement) {
  std::erase_if(rows, [](const engine::Ref<Row>& row) { return !row; });
  for (const auto& row : rows) {
    const auto* table = Template::static_mission_data::Tables.Find(row->OrderId);
    if (!table || !row->buttonGo) continue;
    if (const auto target = TargetOf(*table, achievement)) {
      // The target is copied into the callback, since the optional ends with this pass of the
      // loop.
      OnPress(row->buttonGo, nullptr, [target = *target] { Go(target); });
    }
  }
}

}  // namespace

void TaskGoButtons::Bind(const std::string& id, engine::Ref<engine::ui::Button> button,
                         engine::Ref<engine::Object> obj) {
  if (!button) return;
  // The callbacks below capture this by reference, which outlives the call because it names the
  // singleton and not a local object.
  AccountManager& account = AccountManager::Instance();
  if (id == "1") {
    OnPress(button, obj, [] {});
  } else if (id == "2") {
    OnPress(button, obj, [&account] {
      // Tested at the press, so an entry unlocked after binding is seen. The panel is already
      // hidden by then, and a locked press ends with the unlock tip.
      if (ChallengeLocked()) {
        if (Lobby()) Lobby()->OpenUnLockTip(SystemRow::kChallenge);
        return;
      }
      account.GetChallengeData(engine::Action::Unowned([] {
        if (!Lobby()) return;
        if (Lobby()->DownBtns) Lobby()->DownBtns->SetActive(false);
        Lobby()->OpenView(ViewType::Challenge);
      }));
    });
  } else if (id == "5") {
    OnPress(button, obj, [] {
      if (!Lobby()) return;
      if (Lobby()->DownBtns) Lobby()->DownBtns->SetActive(false);
      Lobby()->OpenView(ViewType::Role);
    });
  } else if (id == "7") {
    OnPress(button, obj, [&account] {
      account.GetPurchaseEnergyData(engine::Action::Unowned([] {
        if (BuyTipPanel* tip = BuyTipPanel::Find()) tip->OpenPanel(BuyTipPanel::kEnergy);
      }));
    });
  } else if (id == "8") {
    OnPress(button, obj, [&account] {
      // OnPress puts `obj` or the missions panel away; the callback then opens the missions panel
      // anew.
      account.GetTaskData(engine::Action::Unowned([] {
        if (Lobby() && Lobby()->MissionPanel) Lobby()->MissionPanel->OpenPanel();
      }));
    });
  }
}

void TaskGoButtons::InitTaskBtn() {
  if (!GameData::PlayerData) return;
  BindRows(GameData::PlayerData->AllTask, false);
  BindRows(GameData::PlayerData->AllAch, true);
}

void TaskGoButtons::InitNoviceTaskBtn(engine::Ref<engine::ui::Button> temp, int orderId) {
  const auto* table = Template::static_mission_data::Tables.Find(orderId);
  if (!table || !temp) return;
  // Stays empty for a Goto other than these three; the method then returns before Clear, so the
  // button keeps the handlers it had.
  std::optional<ClickBtnType> tab;
  if (table->Goto == "3") tab = ClickBtnType::Shop;
  if (table->Goto == "4") tab = ClickBtnType::Equip;
  if (table->Goto == "6") tab = ClickBtnType::Talent;
  if (!tab) return;
  temp->onClick.Clear();
  engine::Ref<engine::Object> panel;
  if (Lobby() && Lobby()->NoviceTaskPanel) panel = &Lobby()->NoviceTaskPanel->object();
  OnPress(temp, panel, [tab] { PressTab(*tab); });
}

}  // namespace game
