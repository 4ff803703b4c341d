/*
 * Stops game time while a hand and a line of text loop, and starts it again on a tap, a hide or a
 * direct Close. The `open` flag joins these ways out: Close clears it before hiding the panel, so
 * the OnHide that follows returns at once and the ending runs once. handY, read in OnCreate, is
 * the height from which the hand starts at each opening.
 */
#include "lobby/shell/tap_to_guide_panel.h"

#include "battle/ui/ui_manager.h"
#include "engine/scene/behaviour_type.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/services/guide/game_guide_panel.h"
#include "foundation/services/guide/guide_manager.h"

namespace game {

REGISTER_BEHAVIOUR(TapToGuidePanel);

namespace {
constexpr float kHandTravelY = -300.f;
constexpr float kHandSeconds = 0.75f;
constexpr float kBlinkSeconds = 0.5f;
constexpr float kWarningSeconds = 5.f;
}  // namespace

void TapToGuidePanel::OnCreate() {
  handY = moveImg->transform().AnchoredPosition().y;
  btnClose->onClick.Add(this, &TapToGuidePanel::Close);
}

void TapToGuidePanel::OnShow() { OpenPanel(); }

void TapToGuidePanel::OnHide() { Close(); }

void TapToGuidePanel::OpenPanel() {
  engine::game_time::SetScale(0.f);
  open = true;
  SetActive(true);
  engine::Transform& hand = moveImg->transform();
  // A hand stopped halfway would otherwise start its next loop from there. With handY at 100 it
  // swings between 100 and -200 at every opening.
  engine::tween::KillTarget(hand);
  hand.SetAnchoredPosition({hand.AnchoredPosition().x, handY});
  // Both loops run in real time; at a time scale of 0 they would stand still.
  engine::tween::AnchoredPosition(hand, {hand.AnchoredPosition().x, handY + kHandTravelY}, kHandSeconds)
      .Loops(-1, engine::LoopType::Yoyo)
      .RealTime();
  engine::tween::KillTarget(*Tip);
  Tip->SetAlpha(1.f);
  engine::tween::Fade(*Tip, 0.f, kBlinkSeconds).Loops(-1, engine::LoopType::Yoyo).RealTime();
}

void TapToGuidePanel::Close() {
  if (!open) return;
  open = false;
  if (auto* tip = engine::scenes::FindBehaviour<GameGuidePanel>()) {
    tip->OpenPanel("Watch out! A bold wave of enemies is coming into impact!", false, false, kWarningSeconds);
  }
  SetActive(false);
  engine::tween::KillTarget(moveImg->transform());
  engine::tween::KillTarget(*Tip);
  engine::game_time::SetScale(1.f);
  // The tip panel gives the stick back only when its first tip closes, which the hint's tap skips.
  if (UIManager::Instance) UIManager::Instance->ControlJoystickShow(true);
  if (GuideManager::Self) GuideManager::Self->CompleteGuide(kControlGuide, {});
}

}  // namespace game
