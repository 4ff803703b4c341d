#include "lobby/shell/down_btns.h"

#include <algorithm>

#include "engine/render/material.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "foundation/analytics/analysis_manager.h"
#include "foundation/state/game_data.h"
#include "foundation/state/player_data.h"
#include "foundation/tables/Template/static_system_unlock.h"
#include "lobby/shell/item_data.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "net/account/account_manager.h"
#include "platform/preferences/preferences.h"

namespace game {

REGISTER_BEHAVIOUR(DownBtns);

namespace {

// Rows of `static_system_unlock` and the systems they open.
constexpr int kShopRow = 1;
constexpr int kBaseRow = 2;
constexpr int kTalentRow = 3;
constexpr int kEquipRow = 9;
/// The first chapter must have been survived this long for the shop.
constexpr int kShopSeconds = 180;
constexpr engine::Vec2 kSelectedFrame{283.f, 231.47f};
constexpr engine::Vec2 kFrame{200.f, 232.f};

struct TabInfo {
  ViewType view;
  const char* buttonName;
};
constexpr TabInfo kTabs[] = {{ViewType::Battle, "5"},
                             {ViewType::Shop, "1"},
                             {ViewType::Equip, "2"},
                             {ViewType::Base, "6"},
                             {ViewType::Function, "7"}};

const TabInfo& Info(ClickBtnType tab) { return kTabs[static_cast<int>(tab)]; }

engine::Object* Icon(const engine::ui::Button& button) {
  return button.object().ChildCount() > 0 ? &button.object().Child(0) : nullptr;
}

const std::vector<int>* UnlockedSystems() {
  const auto& login = AccountManager::Instance().LoginData;
  if (!login || !login->body || !login->body->gameData || !login->body->gameData->systemUnlock) return nullptr;
  return &*login->body->gameData->systemUnlock;
}

}  // namespace

int DownBtns::LockedRow(ClickBtnType tab) {
  const auto& unlock = Template::static_system_unlock::Tables;
  switch (tab) {
    case ClickBtnType::Battle: return 0;
    case ClickBtnType::Shop: {
      const int best = PlayerData::AllLevelMap.empty() ? 0 : PlayerData::AllLevelMap.front().Record;
      return best < kShopSeconds ? kShopRow : 0;
    }
    case ClickBtnType::Equip: {
      const bool guided =
          platform::preferences::GetInt("guide_equipment") == 1 || PlayerData::NoviceGuide["guide_equipment"] == 1;
      return PlayerData::LockLevelCount <= 1 && !guided ? kEquipRow : 0;
    }
    case ClickBtnType::Base: return unlock[kBaseRow].Chapter >= PlayerData::LockLevelCount ? kBaseRow : 0;
    case ClickBtnType::Talent: return PlayerData::PlayerLevel < unlock[kTalentRow].Level ? kTalentRow : 0;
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
      icon->transform().SetLocalScale(tab == selected ? aniScale : 1.f);
      if (engine::Object* name = icon->FindChild("Name")) name->SetActive(tab == selected);
    }
  }
  RefreshUnlocked();
}

void DownBtns::Press(ClickBtnType tab) {
  requests[static_cast<std::size_t>(tab)].Press([this, tab] { Open(tab); });
}

void DownBtns::Open(ClickBtnType tab) {
  LobbyUIController* lobby = LobbyUIController::Instance.Get();
  if (!lobby) return;
  if (const int row = LockedRow(tab)) {
    lobby->OpenUnLockTip(row);
    return;
  }
  engine::ui::Button& button = *ButtonOf(tab);
  if (tab == selected) {
    LobbyUIController::ClickAni(button.transform());
    return;
  }
  LobbyRequest& request = requests[static_cast<std::size_t>(tab)];
  const auto show = [this, tab] {
    if (LobbyUIController::Instance) LobbyUIController::Instance->OpenView(Info(tab).view);
  };
  if (tab == ClickBtnType::Battle && PlayerData::LockLevelCount > 2) {
    // The home tab's mission dots need the task data first.
    request.Send(
        net::http::HttpApi::getTaskData,
        [](engine::Action done) { AccountManager::Instance().GetTaskData(std::move(done)); }, show);
  } else {
    show();
  }
  platform::analytics::EventParameters parameters;
  parameters.Add("level_int", std::to_string(GameData::level_int));
  parameters.Add("button_name", Info(tab).buttonName);
  VoskSingleton<AnalysisManager>::Instance().Analysis("gt_all_button_click", &parameters);
  if (tab == ClickBtnType::Battle || tab == ClickBtnType::Base) SetRedDotActive(tab, false);
  Select(tab);
}

void DownBtns::Select(ClickBtnType tab) {
  const ClickBtnType previous = selected;
  engine::ui::Button& now = *ButtonOf(tab);
  engine::ui::Button& before = *ButtonOf(previous);
  // Only the new tab takes presses while the tabs move.
  for (int i = 0; i < 5; ++i) ButtonOf(static_cast<ClickBtnType>(i))->SetInteractable(i == static_cast<int>(tab));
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
    engine::tween::Scale(icon->transform(), 1.f, aniTime).RealTime().OnComplete(this, [this, icon, tab] {
      if (engine::Object* name = icon->FindChild("Name")) name->SetActive(false);
      selected = tab;
      for (int i = 0; i < 5; ++i) ButtonOf(static_cast<ClickBtnType>(i))->SetInteractable(true);
    });
  }
  if (engine::Object* icon = Icon(now)) {
    engine::tween::Scale(icon->transform(), aniScaleMax, aniTime / 2.f).RealTime().OnComplete(this, [this, icon] {
      if (engine::Object* name = icon->FindChild("Name")) name->SetActive(true);
      engine::tween::Scale(icon->transform(), aniScale, aniTime / 2.f).RealTime();
    });
  }
}

void DownBtns::SetRedDotActive(ClickBtnType tab, bool isActive) {
  engine::Object* icon = Icon(*ButtonOf(tab));
  if (engine::Object* dot = icon ? icon->FindChild("redDot") : nullptr) dot->SetActive(isActive);
}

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
  for (int i = 1; i < 5; ++i) {
    const auto tab = static_cast<ClickBtnType>(i);
    engine::Object* icon = Icon(*ButtonOf(tab));
    if (auto* image = icon ? icon->Get<engine::ui::Image>() : nullptr) image->material = engine::render::Material::Grey;
    if (engine::Object* lock = ButtonOf(tab)->object().FindChild("Lock")) lock->SetActive(true);
  }
  const std::vector<int>* systems = UnlockedSystems();
  if (!systems) return;
  const auto has = [systems](int id) { return std::find(systems->begin(), systems->end(), id) != systems->end(); };
  if (has(kShopRow)) RefreshShopBtn();
  if (has(kBaseRow)) RefreshBaseBtn();
  if (has(kTalentRow)) RefreshFunctionBtn();
  if (has(kEquipRow)) RefreshEquipBtn();
}

}  // namespace game
