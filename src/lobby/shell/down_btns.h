// The lobby's bottom bar of five tabs: Battle (the home tab), Shop, Equip, Base and Talent. A press tests the tab's
// unlock condition (a locked tab only shows its toast), opens the tab's view and raises the chosen tab with its
// caption. The bar also owns each tab's red dot and the unlocked look of the four lockable tabs.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "lobby/shell/lobby_request.h"

namespace engine::ui {
class Button;
}

namespace game {

enum class ClickBtnType { Battle = 0, Shop = 1, Equip = 2, Base = 3, Talent = 4 };

class DownBtns : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Button> battleBtn, shopBtn, equipBtn, baseBtn, functionBtn;
  std::string sprite_unSelect = "Kit/TabUnselected";
  std::string sprite_select = "Kit/TabSelected";
  /// Seconds of the selection animation, and the chosen tab's icon scale at its end and at its peak.
  float aniTime = 0.2f;
  float aniScale = 1.6f;
  float aniScaleMax = 1.7f;
  FIELDS(battleBtn, shopBtn, equipBtn, baseBtn, functionBtn, sprite_unSelect, sprite_select, aniTime, aniScale,
         aniScaleMax)

  void SetRedDotActive(ClickBtnType clickBtnType, bool isActive);
  /// The unlocked look: the lock mark goes and the icon takes its colours.
  void RefreshShopBtn();
  void RefreshBaseBtn();
  void RefreshFunctionBtn();
  void RefreshEquipBtn();
  /// The unlocked look of every tab whose system the login lists.
  void RefreshUnlocked();
  /// Presses a tab as a tap would.
  void Press(ClickBtnType tab);
  ClickBtnType Selected() const { return selected; }
  /// The unlock toast row of a locked tab, or 0 when it is open.
  static int LockedRow(ClickBtnType tab);

 protected:
  void OnCreate() override;

 private:
  engine::Ref<engine::ui::Button>& ButtonOf(ClickBtnType tab);
  void Open(ClickBtnType tab);
  /// The home tab, once the data of its red dots has come.
  void OpenHome(LobbyRequest& request, const std::function<void()>& show);
  void Select(ClickBtnType tab);
  void Unlock(ClickBtnType tab);

  std::array<LobbyRequest, 5> requests;
  ClickBtnType selected = ClickBtnType::Battle;
};

}  // namespace game
