// The lobby's top bar: coins, gems and energy with its cap, and the time to the next energy point. Coin and gem
// changes count up or down visibly. Between server answers it runs the energy clock itself: one point 360 s after
// the server's regeneration time (only one for the whole gap when that is long past), then one every 360 s while
// energy is below the cap. Every refresh also drives the home tab's level bar. A fold button opens a strip below the
// bar with the genes, revive coins and experience bottles.
#pragma once

#include "engine/core/callback.h"
#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "lobby/shell/lobby_request.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace game {

class TopInfo : public engine::Behaviour {
 public:
  static constexpr int kEnergyCap = 30;
  /// With the pro month card.
  static constexpr int kProEnergyCap = 50;
  static constexpr int kRegenSeconds = 360;

  /// The strip's size open and folded.
  static constexpr engine::Vec2 kOpenSize{44.f, 411.f}, kFoldedSize{44.f, 0.f};
  static constexpr float kFoldSeconds = 0.3f, kFadeSeconds = 0.4f, kTurnSeconds = 0.1f;

  /// The foldable strip of extra counters: each child has an image "bg", an image "icon", a text "Name" and a
  /// text "value".
  engine::Ref<engine::Object> topBG;
  /// Folds and unfolds the strip; its child "Icon" turns to show which.
  engine::Ref<engine::ui::Button> btn_OpenShow;
  engine::Ref<engine::ui::Button> btn_addEnergy, btn_addCoin, btn_addGem;
  engine::Ref<engine::ui::Text> text_coin, text_gem, text_energy, text_countDown, text_level;
  /// Genes, revive coins and experience bottles.
  engine::Ref<engine::ui::Text> text_DNA, text_Revive, text_Pill;
  FIELDS(topBG, btn_OpenShow, btn_addEnergy, btn_addCoin, btn_addGem, text_coin, text_gem, text_energy, text_countDown,
         text_level, text_DNA, text_Revive, text_Pill)

  static int EnergyCap();

  /// The first fill when the lobby is made: every number at once.
  void LoginRefreshTextInfo();
  /// After any change: coins and gems count to their new values, the rest at once, and the level bar moves.
  void RefreshTextInfo();
  /// Folds (`type` 0) or unfolds (1) the strip of extra counters, then runs `act`.
  void OnClickBtnOpen(int type, engine::Action act = {});
  /// Turns the fold button's arrow: 0 folded, 180 open.
  void TurnFoldIcon(float degrees);

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  void RefreshValue();
  void ShowLevelAndEnergy();
  void Down();
  void OnClickBtnAddEnergy();
  void OnClickBtnOpenShow();
  void ShowProps();

  LobbyRequest energyRequest;
  bool isFirst = true;
  int temp = kRegenSeconds;
  int lastCoin = 0, lastGem = 0;
  int targetCoin = 0, targetGem = 0;
  bool isChange = false;
};

}  // namespace game
