// The revive dialog: when the hero falls it offers a revive for an advertisement (once a battle) or for a revive
// coin (three a battle) within a ten-second countdown that runs in real time over the paused battle; declining, or
// letting the countdown run out, loses the battle. It opens once a battle, twice with the second-chance gear skill.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace game {

class ChangeUI : public engine::Behaviour {
 public:
  static constexpr int kCountdownSeconds = 10;
  /// The advertisement placement of a revive.
  static constexpr int kReviveAd = 1;

  FIELDS(closeBtn, adsBtn, resurrectionBtn, countDownText, resurrectionText, resChanceText)

  int ResChance() const { return resChance; }
  int ResAds() const { return resAds; }
  /// Openings still allowed: 2 before the first, then 1 or 0.
  int Chance() const { return chance; }
  /// The seconds the countdown shows.
  int Count() const { return count; }
  /// Between `Init` and the player's decision; presses outside it do nothing.
  bool Deciding() const { return deciding; }

  /// Prepares one opening, once the dialog has scaled in, and starts the countdown.
  void Init();
  void RefreshView();
  /// Declines: the battle is lost.
  void gameover();
  void OnClickBtnAds();
  void OnClickBtnRes();

 private:
  void OnCreate() override;
  void CountdownStep();
  void CountdownEnd();
  /// Hides the dialog, revives the hero and gives the stick back.
  void Revive();

  engine::Ref<engine::ui::Button> closeBtn;
  engine::Ref<engine::ui::Button> adsBtn;
  engine::Ref<engine::ui::Button> resurrectionBtn;
  engine::Ref<engine::ui::Text> countDownText;
  engine::Ref<engine::ui::Text> resurrectionText;
  engine::Ref<engine::ui::Text> resChanceText;

  int count = kCountdownSeconds;
  int resChance = 3;
  int resAds = 1;
  int chance = 2;
  /// The player has decided; read when the countdown ends.
  bool isOpen = false;
  bool deciding = false;
  /// The value the countdown tween drives, from 10 down to 0.
  int countdownValue = kCountdownSeconds;
  engine::TweenHandle tween;
};

}  // namespace game
