#include "foundation/services/guide/game_guide_panel.h"

#include "engine/scene/behaviour_type.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/services/language/multilingual_manager.h"
#include "foundation/state/player_data.h"

namespace game {

REGISTER_BEHAVIOUR(GameGuidePanel);

void GameGuidePanel::OpenPanel(const std::string& tip, bool isShowMask, bool isPause, float autoTime) {
  ++index;
  SetActive(true);
  btnMask->object().SetActive(isShowMask);
  btnMask->onClick.Clear();
  if (isShowMask && PlayerData::NoviceGuide["guide_control"] == 0 && tapToGuidePanel) {
    tapToGuidePanel->SetActive(true);
  }
  transTip->SetActive(false);
  // A new tip replaces the one shown, and its timer with it: an old timer would close the new tip early.
  engine::tween::KillTarget(transTip->transform());
  if (isShowMask) {
    btnMask->onClick.Add(this, [this] {
      if (++clickIndex > 1) ClosePanel();
    });
  }
  textTip->SetText(tip);
  if (autoTime > 0.f) {
    engine::tween::Scale(transTip->transform(), 1.f, autoTime).RealTime().OnComplete(this, &GameGuidePanel::ClosePanel);
  }
  engine::game_time::SetScale(isPause ? 0.f : 1.f);
}

void GameGuidePanel::ClosePanel() {
  engine::tween::KillTarget(transTip->transform());
  transTip->SetActive(false);
  if (index == 1) {
    controlJoystickShow(true);
    DelayOpen();
  } else {
    // The last tip has had its time: its bubble leaves the field. The hint's own closing may open another.
    SetActive(false);
  }
  if (tapToGuidePanel && tapToGuidePanel->ActiveSelf()) tapToGuidePanel->SetActive(false);
}

void GameGuidePanel::DelayOpen() { OpenPanel(MultilingualManager::GetValue(kMoveTip).value_or(""), false, true, 0.f); }

}  // namespace game
