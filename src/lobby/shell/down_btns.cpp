/*
 * Runs the five lobby tabs: which are locked, what a press opens, and how the bar moves to the new
 * selection. A tap and a press from code both go through the tab's own LobbyRequest to Open, which
 * turns away locked tabs, opens the view and then calls Select for the animation. The Battle tab
 * takes a longer way through OpenHome, which may first finish a tutorial or fetch task data. The
 * grey icons and lock signs are drawn separately by RefreshUnlocked and do not themselves stop a
 * press.
 */
#include "lobby/shell/down_btns.h"

#include <algorithm>

#include "engine/render/material.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "foundation/services/guide/guide_manager.h"
#include "foundation/state/player_data.h"
#include "foundation/tables/Template/static_system_unlock.h"
#include "lobby/shell/cached_record.h"
#include "lobby/shell/first_purchase_panel.h"
#include "lobby/shell/item_data.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby/shell/lobby_view.h"
#include "lobby/shell/system_unlocks.h"
#include "lobby/shell/top_info.h"
#include "lobby/shop_tasks/shop/shop_view.h"
#include "net/account/account_manager.h"
#include "platform/preferences/preferences.h"

namespace game {

REGISTER_BEHAVIOUR(DownBtns);

namespace {

constexpr const char* kHeroesGuide = "guide_character";
constexpr const char* kEquipGuide = "guide_equipment";
/// The first chapter must have been survived this long for the shop.
constexpr int kShopSeconds = 180;
constexpr engine::Vec2 kSelectedFrame{283.f, 231.47f};
constexpr engine::Vec2 kFrame{200.f, 232.f};

struct TabInfo {
  ViewType view;
  const char* buttonName;
};
// Indexed by the numeric value of ClickBtnType, so the entries must stay in the order of that
// enum. Each pairs the view to open with the name under which the press is reported.
constexpr TabInfo kTabs[] = {{ViewType::Battle, "5"},
                             {ViewType::Shop, "1"},
                             {ViewType::Equip, "2"},
                             {ViewType::Base, "6"},
                             {ViewType::Function, "7"}};

const TabInfo& Info(ClickBtnType tab) { return kTabs[static_cast<int>(tab)]; }

// A tab's icon is the first child of its button; the name label and the red dot are looked up
// beneath it, while the lock sign sits beside it under the button.
engine::Object* Icon(const engine::ui::Button& button) {
  return button.object().ChildCount() > 0 ? &button.object().Child(0) : nullptr;
}

}  // namespace

// Gives 0 for an open tab, otherwise the system row whose tip tells the player what is missing.
// Open relies on this by treating any non-zero result as locked.
int DownBtns::LockedRow(ClickBtnType tab) {
  const auto& unlock = Template::static_system_unlock::Tables;
  switch (tab) {
    case ClickBtnType::Battle: return 0;
    case ClickBtnType::Shop: {
      // Without any level record the best time counts as 0, which keeps the shop locked. A record
      // of 179 stays locked and 180 opens it.
      const int best = PlayerData::AllLevelMap.empty() ? 0 : PlayerData::AllLevelMap.front().Record;
      return best < kShopSeconds ? SystemRow::kShop : 0;
    }
    case ClickBtnType::Equip: {
      // A finished equipment tutorial, noted either in the preferences or in the player's guide
      // state, opens the tab whatever the level count.
      const bool guided =
          platform::preferences::GetInt("guide_equipment") == 1 || PlayerData::NoviceGuide["guide_equipment"] == 1;
      return PlayerData::LockLevelCount <= 1 && !guided ? SystemRow::kEquip : 0;
    }
    case ClickBtnType::Base:
      // The count has to exceed the row's chapter: for a chapter of 2, a count of 2 is still
      // locked and 3 is open.
      return unlock[SystemRow::kBase].Chapter >= PlayerData::LockLevelCount ? SystemRow::kBase : 0;
    case ClickBtnType::Talent:
      // Here reaching the row's level is enough, unlike the chapter test above.
      return PlayerData::PlayerLevel < unlock[SystemRow::kTalent].Level ? SystemRow::kTalent : 0;
  }
  return 0;
}

engine::Ref<engine::ui::Button>& DownBtns::ButtonOf(ClickBtnType tab) {
  switch (tab) {
    case ClickBtnType::Battle: return battleBtn;
    case ClickBtnType::Shop: return shopBtn;
    case ClickBtnType::Equip: return equipBtn;
    case ClickBtnType::Base: return baseBtn;
    case ClickBtnType::Talent: return functionBtn;
  }
  return battleBtn;
}

void DownBtns::OnCreate() {
  for (int i = 0; i < 5; ++i) {
    const auto tab = static_cast<ClickBtnType>(i);
    requests[static_cast<std::size_t>(i)].Bind(ButtonOf(tab), [this, tab] { Open(tab); });
  }
  for (int i = 0; i < 5; ++i) {
    const auto tab = static_cast<ClickBtnType>(i);
    if (engine::Object* icon = Icon(*ButtonOf(tab))) {
      // Sets the starting look directly, without a tween: the selected icon enlarged with its
      // name, the others at normal size without one.
      icon->transform().SetLocalScale(tab == selected ? aniScale : 1.f);
      if (engine::Object* name = icon->FindChild("Name")) name->SetActive(tab == selected);
    }
  }
  RefreshUnlocked();
  // The top bar's coin and gem counters lead to the shop; a locked shop only shows its toast.
  if (LobbyUIController* lobby = LobbyUIController::Instance.Get(); lobby && lobby->TopInfos) {
    for (const auto& counter : {lobby->TopInfos->btn_addCoin, lobby->TopInfos->btn_addGem}) {
      if (!counter) continue;
      const bool coins = counter == lobby->TopInfos->btn_addCoin;
      counter->onClick.Add(this, [this, counter, coins] {
        // A view that hid the tab bar gives it back.
        SetActive(true);
        LobbyUIController::ClickAni(counter->transform());
        Press(ClickBtnType::Shop);
        // Both counters open the shop on its coin tab, each at its own scroll.
        if (ShopView::Instance) ShopView::Instance->OpenShopToSpecificPos(ShopView::kPrimary, coins ? 0.f : 0.8f, true);
        LobbyUIController::ReportButton(coins ? "21" : "22");
      });
    }
  }
}

// Lets code open a tab by the same request as a tap, so the lock test and the selection in Open
// apply here too.
void DownBtns::Press(ClickBtnType tab) {
  requests[static_cast<std::size_t>(tab)].Press([this, tab] { Open(tab); });
}

void DownBtns::Open(ClickBtnType tab) {
  LobbyUIController* lobby = LobbyUIController::Instance.Get();
  if (!lobby) return;
  // Tested before anything else, so a locked tab neither changes the selection nor is reported.
  if (const int row = LockedRow(tab)) {
    lobby->OpenUnLockTip(row);
    return;
  }
  engine::ui::Button& button = *ButtonOf(tab);
  // Pressing the tab already selected only plays the click; its view is not opened again.
  if (tab == selected) {
    LobbyUIController::ClickAni(button.transform());
    return;
  }
  LobbyRequest& request = requests[static_cast<std::size_t>(tab)];
  // Looks the lobby up again because this may run later, once a server answer has arrived. The tab
  // is captured by value for the same reason.
  const auto show = [this, tab] {
    if (LobbyUIController::Instance) LobbyUIController::Instance->OpenView(Info(tab).view);
  };
  if (tab == ClickBtnType::Battle) {
    OpenHome(request, show);
  } else {
    show();
  }
  LobbyUIController::ReportButton(Info(tab).buttonName);
  if (tab == ClickBtnType::Battle || tab == ClickBtnType::Base) SetRedDotActive(tab, false);
  // Does not wait for OpenHome: the bar moves at once, even while the Battle view is still waiting
  // for its data.
  Select(tab);
}

void DownBtns::OpenHome(LobbyRequest& request, const std::function<void()>& show) {
  // The equipment tutorial ends on the Battle tab it points at last. Its end hangs on that step having shown, not
  // on the guided draw's kind, which a restart or a later draw forgets: the mask must never outlive its guide.
  if (PlayerData::NoviceGuide[kEquipGuide] == 0 && GuideManager::Self &&
      GuideManager::Self->ShownLastStep(kEquipGuide)) {
    // The view opens from the guide's completion, followed by the first purchase panel. The return
    // below skips the task data on this path.
    GuideManager::Self->CompleteGuide(kEquipGuide, {this, [show] {
                                                      show();
                                                      FirstPurchasePanel::OpenFirstTime();
                                                    }});
    return;
  }
  // The home tab's red dots need the task data, and the seven-day tasks' while that event runs, first.
  const account::LoginBody* login = Cached(AccountManager::Instance().LoginData);
  const bool sevenDays = login && login->user && login->user->novice7Task == 1;
  // Shared by both branches below. The request is held by reference, which works because it is an
  // element of the bar's own array and not a local of this call; `show` is copied.
  const auto sevenDayData = [&request, show] {
    request.Send(
        net::http::HttpApi::getNovice7TaskData,
        [](engine::Action done) { AccountManager::Instance().GetNovice7TaskData(std::move(done)); }, show);
  };
  // The fetches run one after the other, since the second starts from the first one's completion.
  // With a count of 3 and the event running, the tasks come first, then the seven-day tasks, then
  // the view; with a count of 2 and no event the view opens at once.
  if (PlayerData::LockLevelCount > 2) {
    request.Send(
        net::http::HttpApi::getTaskData,
        [](engine::Action done) { AccountManager::Instance().GetTaskData(std::move(done)); },
        [sevenDays, sevenDayData, show] { sevenDays ? sevenDayData() : show(); });
  } else if (sevenDays) {
    sevenDayData();
  } else {
    show();
  }
  // The heroes tutorial goes on from the home tab once it has been started there.
  LobbyUIController* lobby = LobbyUIController::Instance.Get();
  if (platform::preferences::GetInt(kHeroesGuide) == 1 && lobby && lobby->LobbyView) {
    lobby->LobbyView->GuideToHeroesButton();
  }
}

// Grows the new tab and shrinks the old one over aniTime. `selected` keeps the old tab until the
// shrinking is done, so code that reads it during the move still sees the previous one.
void DownBtns::Select(ClickBtnType tab) {
  const ClickBtnType previous = selected;
  engine::ui::Button& now = *ButtonOf(tab);
  engine::ui::Button& before = *ButtonOf(previous);
  // Only the new tab takes presses while the tabs move.
  for (int i = 0; i < 5; ++i) ButtonOf(static_cast<ClickBtnType>(i))->SetInteractable(i == static_cast<int>(tab));
  // The background that widens and changes its sprite is the button's parent, not the button
  // itself.
  const auto frame = [](engine::ui::Button& button) -> engine::Object* { return button.object().Parent(); };
  if (engine::Object* f = frame(now)) {
    if (auto* image = f->Get<engine::ui::Image>()) image->SetSprite(sprite_select);
    engine::tween::SizeDelta(f->transform(), kSelectedFrame, aniTime);
  }
  if (engine::Object* f = frame(before)) {
    if (auto* image = f->Get<engine::ui::Image>()) image->SetSprite(sprite_unSelect);
    engine::tween::SizeDelta(f->transform(), kFrame, aniTime);
  }
  if (engine::Object* icon = Icon(before)) {
    // The end of the old icon's shrinking closes the whole move: it hides the old name, records
    // the new tab and gives all buttons their presses back. Each tab button therefore needs its
    // icon as first child.
    engine::tween::Scale(icon->transform(), 1.f, aniTime).RealTime().OnComplete(this, [this, icon, tab] {
      if (engine::Object* name = icon->FindChild("Name")) name->SetActive(false);
      selected = tab;
      for (int i = 0; i < 5; ++i) ButtonOf(static_cast<ClickBtnType>(i))->SetInteractable(true);
    });
  }
  if (engine::Object* icon = Icon(now)) {
    // Overshoots to aniScaleMax in the first half and settles at aniScale in the second, so both
    // icons take aniTime in total. The name appears at the peak.
    engine::tween::Scale(icon->transform(), aniScaleMax, aniTime / 2.f).RealTime().OnComplete(this, [this, icon] {
      if (engine::Object* name = icon->FindChild("Name")) name->SetActive(true);
      engine::tween::Scale(icon->transform(), aniScale, aniTime / 2.f).RealTime();
    });
  }
}

// Does nothing for a tab whose icon has no such child.
void DownBtns::SetRedDotActive(ClickBtnType tab, bool isActive) {
  engine::Object* icon = Icon(*ButtonOf(tab));
  if (engine::Object* dot = icon ? icon->FindChild("redDot") : nullptr) dot->SetActive(isActive);
}

// Changes only the look: the normal material on the icon and no lock sign. Whether a press gets
// through is still decided by LockedRow.
void DownBtns::Unlock(ClickBtnType tab) {
  engine::ui::Button& button = *ButtonOf(tab);
  if (engine::Object* icon = Icon(button)) {
    if (auto* image = icon->Get<engine::ui::Image>()) image->material = engine::render::Material::Normal;
  }
  if (engine::Object* lock = button.object().FindChild("Lock")) lock->SetActive(false);
}

void DownBtns::RefreshShopBtn() { Unlock(ClickBtnType::Shop); }
void DownBtns::RefreshBaseBtn() { Unlock(ClickBtnType::Base); }
void DownBtns::RefreshFunctionBtn() { Unlock(ClickBtnType::Talent); }
void DownBtns::RefreshEquipBtn() { Unlock(ClickBtnType::Equip); }

void DownBtns::RefreshUnlocked() {
  // Starts at 1 because Battle, tab 0, is never locked. The others are all greyed first and the
  // unlocked ones restored afterwards, so calling this again gives the right look whatever was
  // drawn before.
  for (int i = 1; i < 5; ++i) {
    const auto tab = static_cast<ClickBtnType>(i);
    engine::Object* icon = Icon(*ButtonOf(tab));
    if (auto* image = icon ? icon->Get<engine::ui::Image>() : nullptr) image->material = engine::render::Material::Grey;
    if (engine::Object* lock = ButtonOf(tab)->object().FindChild("Lock")) lock->SetActive(true);
  }
  if (SystemUnlocked(SystemRow::kShop)) RefreshShopBtn();
  if (SystemUnlocked(SystemRow::kBase)) RefreshBaseBtn();
  if (SystemUnlocked(SystemRow::kTalent)) RefreshFunctionBtn();
  if (SystemUnlocked(SystemRow::kEquip)) RefreshEquipBtn();
}

}  // namespace game
