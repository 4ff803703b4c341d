// The gold challenge's level panel: one picture, start button, sweep button and lock for each of the three gold
// levels. The server lists the open levels; a level won once can be swept, which pays its coins at once for a
// chance without a battle. A start or sweep with no chance left only shows a toast.
#pragma once

#include <array>
#include <vector>

#include "lobby/shell/lobby_popup.h"
#include "lobby/shell/lobby_request.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class ChallengePanel : public LobbyPopup {
 public:
  static constexpr int kLevels = 3;
  /// The language row of the no-chances toast.
  static constexpr int kNoChancesText = 368;

  /// By level, first level first.
  std::vector<engine::Ref<engine::ui::Button>> btn_challenge, btn_sweep;
  std::vector<engine::Ref<engine::ui::Image>> levelMaterial;
  std::vector<engine::Ref<engine::Object>> lockIcon;
  engine::Ref<engine::ui::Text> tex_chance;
  FIELDS_FROM(LobbyPopup, btn_challenge, btn_sweep, levelMaterial, lockIcon, tex_chance)

  /// The `static_level_data` key of the first gold level; the other two follow it.
  static constexpr int kFirstLevelRow = 11;
  /// 1: the level is open; 1: the level has been won and can be swept.
  std::array<int, kLevels> levelIsLock{}, levelSweep{};

  void OpenPanel();
  /// The open levels lose their locked look and show their buttons; the others stay as the scene sets them.
  void Lock();
  void RefreshView();

 protected:
  void OnCreate() override;

 private:
  /// The level number the server knows for gold level `n` (1..3).
  int LevelIdOf(int n) const;
  void PressStart(int n);
  void StartLevel(int n);
  void PressSweep(int n);
  /// No chance left: the toast, and the press ends.
  bool NoChances(LobbyRequest& press);

  std::array<LobbyRequest, kLevels> startPress, sweepPress;
};

}  // namespace game
