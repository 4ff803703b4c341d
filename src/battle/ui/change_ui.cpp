#include "battle/ui/change_ui.h"

#include "battle/director/game_manager.h"
#include "battle/heroes/hero_manager.h"
#include "battle/ui/ui_manager.h"
#include "engine/render/material.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "foundation/services/ads/ad_manager.h"
#include "foundation/state/player_data.h"
#include "foundation/state/props_data.h"
#include "net/account/account_manager.h"

namespace game {

REGISTER_BEHAVIOUR(ChangeUI);

namespace {

constexpr engine::Color kLeft{0.f, 1.f, 0.f, 1.f};
constexpr engine::Color kNoneLeft{1.f, 0.f, 0.f, 1.f};
constexpr engine::Color kPlain{1.f, 1.f, 1.f, 1.f};

int ReviveCoins() { return PlayerData::PropsData ? PlayerData::PropsData->ResurrectionCoin : 0; }

/// A button that cannot be used is drawn grey as well as refusing taps.
void Enable(engine::ui::Button& button, bool enabled) {
  button.SetInteractable(enabled);
  if (auto* image = button.object().Get<engine::ui::Image>()) {
    image->material = enabled ? engine::render::Material::Normal : engine::render::Material::Grey;
  }
}

}  // namespace

void ChangeUI::OnCreate() {
  closeBtn->onClick.Add(this, &ChangeUI::gameover);
  adsBtn->onClick.Add(this, &ChangeUI::OnClickBtnAds);
  resurrectionBtn->onClick.Add(this, &ChangeUI::OnClickBtnRes);
}

void ChangeUI::Init() {
  const bool secondChance = HeroManager::Instance && HeroManager::Instance->isSkill2009;
  chance = secondChance && chance == 2 ? 1 : 0;
  isOpen = false;
  deciding = true;
  count = kCountdownSeconds;
  countdownValue = kCountdownSeconds;
  countDownText->SetText(std::to_string(count));
  tween.Kill();
  // Real time: the battle is paused behind the dialog.
  tween = engine::tween::To(this, &ChangeUI::countdownValue, 0, static_cast<float>(kCountdownSeconds))
              .Ease(engine::Ease::Linear)
              .RealTime()
              .OnUpdate(this, &ChangeUI::CountdownStep)
              .OnComplete(this, &ChangeUI::CountdownEnd);
  RefreshView();
}

void ChangeUI::RefreshView() {
  Enable(*adsBtn, resAds != 0);
  resChanceText->SetText(std::to_string(resChance));
  resChanceText->color = resChance != 0 ? kLeft : kNoneLeft;
  if (!PlayerData::PropsData) return;
  const int coins = ReviveCoins();
  Enable(*resurrectionBtn, coins > 0 && resChance != 0);
  resurrectionText->SetText("x" + std::to_string(coins));
  resurrectionText->color = coins > 0 ? kPlain : kNoneLeft;
}

void ChangeUI::CountdownStep() {
  // One second at a time, so that the text steps 10, 9, ... 0 however the frames fall.
  if (countdownValue < count) {
    --count;
    countDownText->SetText(std::to_string(count));
  }
}

void ChangeUI::CountdownEnd() {
  if (!isOpen) gameover();
}

void ChangeUI::gameover() {
  if (!deciding) return;
  deciding = false;
  isOpen = true;
  tween.Kill();
  SetActive(false);
  if (UIManager::Instance) UIManager::Instance->CallGameOverWindow();
}

void ChangeUI::OnClickBtnAds() {
  if (!deciding || resAds == 0) return;
  // The countdown holds while the video plays, so that it cannot lose the battle under a video that then pays.
  tween.Pause();
  adsBtn->SetInteractable(false);
  AdManager::FailAction({this, [this] {
                           if (!deciding) return;
                           Enable(*adsBtn, resAds != 0);
                           tween.Play();
                         }});
  AdManager::IsVip(kReviveAd, {this, [this] {
                                 if (!deciding || GameManager::GameStateProxy == GameState::Over) return;
                                 tween.Kill();
                                 deciding = false;
                                 isOpen = true;
                                 resAds = 0;
                                 RefreshView();
                                 Revive();
                               }});
}

void ChangeUI::OnClickBtnRes() {
  if (!deciding || resChance == 0 || ReviveCoins() <= 0) return;
  tween.Kill();
  deciding = false;
  isOpen = true;
  --resChance;
  // The coin is spent here only when the server has taken it; the answer may come after the battle has gone.
  AccountManager::Instance().Resurrection(engine::Action::Unowned([] {
    AccountManager& account = AccountManager::Instance();
    if (account.LoginData && account.LoginData->body && account.LoginData->body->gameData) {
      --account.LoginData->body->gameData->resurrection;
    }
    if (PlayerData::PropsData) PlayerData::PropsData->changeResurrectionCoin(-1);
  }));
  Enable(*resurrectionBtn, false);
  RefreshView();
  Revive();
}

void ChangeUI::Revive() {
  SetActive(false);
  if (HeroManager::Instance) HeroManager::Instance->ReviveHero();
  // A level-up taken in the falling frame may be open under the dialog: it keeps the battle paused.
  if (UIManager::Instance) UIManager::Instance->ResumeWhenFree();
}

}  // namespace game
