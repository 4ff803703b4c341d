#include "lobby/shell/top_info.h"

#include <algorithm>

#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/tween/value_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/state/player_data.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby/shell/lobby_view.h"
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

int TopInfo::EnergyCap() { return PlayerData::MonthCardPro == 1 ? kProEnergyCap : kEnergyCap; }

void TopInfo::OnCreate() {
  energyRequest.Bind(btn_addEnergy, [this] { OnClickBtnAddEnergy(); });
  AccountManager::Instance().TopInfoChanged.Add(this, [this] { RefreshTextInfo(); });
}

void TopInfo::LoginRefreshTextInfo() {
  lastCoin = PlayerData::Coin;
  lastGem = PlayerData::Gem;
  SetText(text_coin, PlayerData::GetValueShowText(PlayerData::Coin));
  SetText(text_gem, PlayerData::GetValueShowText(PlayerData::Gem));
  ShowLevelAndEnergy();
}

void TopInfo::RefreshTextInfo() {
  RefreshValue();
  ShowLevelAndEnergy();
  if (LobbyUIController::Instance && LobbyUIController::Instance->LobbyView) {
    LobbyUIController::Instance->LobbyView->refreLevelXPBar();
  }
}

void TopInfo::ShowLevelAndEnergy() {
  SetText(text_level, std::to_string(PlayerData::PlayerLevel));
  SetText(text_energy, fmt::format("{}/{}", PlayerData::Energy, EnergyCap()));
}

void TopInfo::RefreshValue() {
  isChange = true;
  targetCoin = lastCoin;
  targetGem = lastGem;
  engine::tween::KillTarget(kCountTween);
  engine::tween::To(
      this, [this] { return targetCoin; }, [this](int value) { targetCoin = value; }, PlayerData::Coin, kCountSeconds)
      .Id(kCountTween);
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
  if (isFirst) {
    temp = kRegenSeconds - AccountManager::GetResidueTime(ServerEnergyTime(), AccountManager::GetNowTime());
  }
  SetText(text_countDown, AccountManager::ToTimeFormat(static_cast<float>(std::max(temp, 0)), false).value_or(""));
  if (temp > 0) return;
  temp = kRegenSeconds;
  ++PlayerData::Energy;
  if (isFirst) CallEvery("Down", 1.f, 1.f, &TopInfo::Down);
  isFirst = false;
  ShowLevelAndEnergy();
  if (text_countDown) text_countDown->object().SetActive(false);
}

void TopInfo::Down() { --temp; }

void TopInfo::OnClickBtnAddEnergy() {
  LobbyUIController::ClickAni(btn_addEnergy->transform());
  energyRequest.Send(
      net::http::HttpApi::getPurchaseEnergyData,
      [](engine::Action done) { AccountManager::Instance().GetPurchaseEnergyData(std::move(done)); },
      [] {
        // The purchase tip comes with the shop; until then the toast says where energy stands.
        if (LobbyUIController::Instance) {
          LobbyUIController::Instance->OpenOtherTip(
              fmt::format("Energy {}/{}: a point every 6 min", PlayerData::Energy, EnergyCap()));
        }
      });
}

}  // namespace game
