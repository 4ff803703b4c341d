/*
 * Keeps the lobby's resource bar in step with PlayerData. A TopInfoChanged from AccountManager
 * leads to RefreshTextInfo, which lets coins and gems count up or down to their new amounts and
 * writes the other values at once. LoginRefreshTextInfo writes everything without counting and
 * sets the amounts from which the next count starts. Update prints the running count and, below
 * the energy cap, runs the countdown that adds energy on the client. The fold button works apart
 * from this and opens or closes the strip of counters by tween.
 */
#include "lobby/shell/top_info.h"

#include <algorithm>

#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "engine/tween/value_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "foundation/state/player_data.h"
#include "foundation/state/props_data.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby/shell/lobby_view.h"
#include "lobby/shop_tasks/shop/buy_tip_panel.h"
#include "net/account/account_manager.h"

namespace game {

REGISTER_BEHAVIOUR(TopInfo);

namespace {

constexpr float kCountSeconds = 0.5f;
constexpr const char* kCountTween = "TopInfo.Count";

void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

/// The server's energy regeneration time: the last energy answer's, else the login's.
std::int64_t ServerEnergyTime() {
  const AccountManager& account = AccountManager::Instance();
  if (account.RecoverEnergyData && account.RecoverEnergyData->body) return account.RecoverEnergyData->body->energyTimer;
  if (account.LoginData && account.LoginData->body && account.LoginData->body->wallet) {
    return account.LoginData->body->wallet->energyTimer;
  }
  return AccountManager::GetNowTime();
}

}  // namespace

// Worked out on each call, so a change of MonthCardPro shows in the text and in Update's check
// without further steps.
int TopInfo::EnergyCap() { return PlayerData::MonthCardPro == 1 ? kProEnergyCap : kEnergyCap; }

void TopInfo::OnCreate() {
  energyRequest.Bind(btn_addEnergy, [this] { OnClickBtnAddEnergy(); });
  if (btn_OpenShow) btn_OpenShow->onClick.Add(this, &TopInfo::OnClickBtnOpenShow);
  AccountManager::Instance().TopInfoChanged.Add(this, [this] { RefreshTextInfo(); });
}

void TopInfo::LoginRefreshTextInfo() {
  lastCoin = PlayerData::Coin;
  lastGem = PlayerData::Gem;
  SetText(text_coin, PlayerData::GetValueShowText(PlayerData::Coin));
  SetText(text_gem, PlayerData::GetValueShowText(PlayerData::Gem));
  ShowLevelAndEnergy();
  ShowProps();
}

void TopInfo::RefreshTextInfo() {
  RefreshValue();
  ShowLevelAndEnergy();
  ShowProps();
  if (LobbyUIController::Instance && LobbyUIController::Instance->LobbyView) {
    LobbyUIController::Instance->LobbyView->RefreshGrowthFundBtnShown();
    LobbyUIController::Instance->LobbyView->refreLevelXPBar();
  }
}

void TopInfo::ShowLevelAndEnergy() {
  SetText(text_level, std::to_string(PlayerData::PlayerLevel));
  SetText(text_energy, fmt::format("{}/{}", PlayerData::Energy, EnergyCap()));
}

// While there is no props data, the three counters show 0.
void TopInfo::ShowProps() {
  const PropsData* props = PlayerData::PropsData.get();
  SetText(text_DNA, std::to_string(props ? props->Gene : 0));
  SetText(text_Revive, std::to_string(props ? props->ResurrectionCoin : 0));
  SetText(text_Pill, std::to_string(props ? props->ExpBottle : 0));
}

void TopInfo::TurnFoldIcon(float degrees) {
  if (engine::Object* icon = btn_OpenShow ? btn_OpenShow->object().FindChild("Icon") : nullptr) {
    engine::tween::KillTarget(icon->transform());
    engine::tween::Rotate(icon->transform(), degrees, kTurnSeconds);
  }
}

void TopInfo::OnClickBtnOpenShow() {
  LobbyView* home = LobbyUIController::Instance ? LobbyUIController::Instance->LobbyView.Get() : nullptr;
  engine::ui::Button* closer = home ? home->Btn_CloseTopInfoShow.Get() : nullptr;
  // Off until the strip has finished moving, so taps cannot overlap two folds; `enable` travels
  // along as the completion that turns it on again.
  btn_OpenShow->SetInteractable(false);
  const engine::Action enable{this, [this] { btn_OpenShow->SetInteractable(true); }};
  // The closer being active is what marks the bar as open; no flag is kept. It goes as soon as
  // folding starts and appears only once the unfolding has ended.
  if (closer && closer->object().ActiveSelf()) {
    closer->SetActive(false);
    TurnFoldIcon(0.f);
    OnClickBtnOpen(0, enable);
    return;
  }
  TurnFoldIcon(180.f);
  // Once open, a tap anywhere below the bar folds it again.
  const engine::Ref<engine::ui::Button> shown = closer;
  // The closer is held as a Ref and tested at the end, as it may be gone when the tween completes.
  OnClickBtnOpen(1, {this, [enable, shown] {
                       if (shown) shown->SetActive(true);
                       enable();
                     }});
}

void TopInfo::OnClickBtnOpen(int type, engine::Action act) {
  // The completion must run even without a strip, or the fold button would stay off.
  if (!topBG) {
    if (act) act();
    return;
  }
  engine::Transform& strip = topBG->transform();
  engine::tween::KillTarget(strip);
  // Folded, the strip goes altogether: its clear counters take no taps and are not read.
  if (type == 1) topBG->SetActive(true);
  // Opening shows the strip before it grows, while closing hides it after it has shrunk, so both
  // movements can be seen.
  engine::tween::SizeDelta(strip, type == 1 ? kOpenSize : kFoldedSize, kFoldSeconds)
      .Ease(engine::Ease::OutBack)
      .OnComplete(this, [this, type, act = std::move(act)] {
        if (type == 0) topBG->SetActive(false);
        if (act) act();
      });
  const float alpha = type == 1 ? 1.f : 0.f;
  for (int i = 0; i < topBG->ChildCount(); ++i) {
    engine::Object& counter = topBG->Child(i);
    for (const char* part : {"bg", "icon", "Name", "value"}) {
      // Counters need not have all four parts; a missing one, or one without a graphic, is passed
      // over.
      engine::Object* piece = counter.FindChild(part);
      auto* graphic = piece ? piece->Get<engine::ui::Graphic>() : nullptr;
      if (!graphic) continue;
      engine::tween::KillTarget(*graphic);
      engine::tween::Fade(*graphic, alpha, kFadeSeconds);
    }
  }
}

// Despite their names, targetCoin and targetGem hold the running numbers. With lastCoin 100 and
// Coin 250, targetCoin goes from 100 to 250 in half a second. If Coin becomes 300 on the way,
// Update has already moved lastCoin to 250, so the new count runs from 250 to 300.
void TopInfo::RefreshValue() {
  isChange = true;
  targetCoin = lastCoin;
  targetGem = lastGem;
  // Both tweens carry this id, so one call stops the coin and the gem count together.
  engine::tween::KillTarget(kCountTween);
  engine::tween::To(
      this, [this] { return targetCoin; }, [this](int value) { targetCoin = value; }, PlayerData::Coin, kCountSeconds)
      .Id(kCountTween);
  // The gem tween ends the count for both, as they start together and last equally long. It then
  // writes the exact amounts, whatever Update printed last.
  engine::tween::To(
      this, [this] { return targetGem; }, [this](int value) { targetGem = value; }, PlayerData::Gem, kCountSeconds)
      .Id(kCountTween)
      .OnComplete(this, [this] {
        isChange = false;
        SetText(text_coin, PlayerData::GetValueShowText(PlayerData::Coin));
        SetText(text_gem, PlayerData::GetValueShowText(PlayerData::Gem));
      });
}

void TopInfo::Update() {
  if (isChange) {
    // The next count starts from the final values, not from the numbers on the screen.
    lastCoin = PlayerData::Coin;
    lastGem = PlayerData::Gem;
    SetText(text_coin, PlayerData::GetValueShowText(targetCoin));
    SetText(text_gem, PlayerData::GetValueShowText(targetGem));
  }
  if (PlayerData::Energy >= EnergyCap()) {
    if (text_countDown) text_countDown->object().SetActive(false);
    return;
  }
  if (text_countDown) text_countDown->object().SetActive(true);
  // Until the first point is gained, the rest is worked out anew each frame from the server's
  // time: when GetResidueTime gives 40, temp is kRegenSeconds - 40. After that Down takes over and
  // lowers temp by one each second.
  if (isFirst) {
    temp = kRegenSeconds - AccountManager::GetResidueTime(ServerEnergyTime(), AccountManager::GetNowTime());
  }
  SetText(text_countDown, AccountManager::ToTimeFormat(static_cast<float>(std::max(temp, 0)), false).value_or(""));
  if (temp > 0) return;
  temp = kRegenSeconds;
  ++PlayerData::Energy;
  // Started while isFirst still holds and cleared right after, so there is one repeating timer; a
  // second would make the countdown run twice as fast.
  if (isFirst) CallEvery("Down", 1.f, 1.f, &TopInfo::Down);
  isFirst = false;
  ShowLevelAndEnergy();
  // Hidden for now; the next Update shows it again if energy is still below the cap.
  if (text_countDown) text_countDown->object().SetActive(false);
}

void TopInfo::Down() { --temp; }

void TopInfo::OnClickBtnAddEnergy() {
  LobbyUIController::ClickAni(btn_addEnergy->transform());
  BuyTipPanel::OpenEnergy(energyRequest);
}

}  // namespace game
