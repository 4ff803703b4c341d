// The lobby's top bar: coins, gems and energy with its cap, and the time to the next energy point. Coin and gem
// changes count up or down visibly. Between server answers it runs the energy clock itself: one point 360 s after
// the server's regeneration time (only one for the whole gap when that is long past), then one every 360 s while
// energy is below the cap. Every refresh also drives the home tab's level bar.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "lobby/shell/lobby_request.h"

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

  engine::Ref<engine::ui::Button> btn_addEnergy, btn_addCoin, btn_addGem;
  engine::Ref<engine::ui::Text> text_coin, text_gem, text_energy, text_countDown, text_level;
  FIELDS(btn_addEnergy, btn_addCoin, btn_addGem, text_coin, text_gem, text_energy, text_countDown, text_level)

  static int EnergyCap();

  /// The first fill when the lobby is made: every number at once.
  void LoginRefreshTextInfo();
  /// After any change: coins and gems count to their new values, the rest at once, and the level bar moves.
  void RefreshTextInfo();
  /// Seconds left to the next energy point.
  int SecondsToNextPoint() const { return temp; }

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  void RefreshValue();
  void ShowLevelAndEnergy();
  void Down();
  void OnClickBtnAddEnergy();

  LobbyRequest energyRequest;
  bool isFirst = true;
  int temp = kRegenSeconds;
  int lastCoin = 0, lastGem = 0;
  int targetCoin = 0, targetGem = 0;
  bool isChange = false;
};

}  // namespace game
