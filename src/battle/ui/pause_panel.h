// The battle's pause screen: the hero and the weapons and buffs held, continue, quit behind a confirmation, one
// switch for sound and music, and a page with each weapon's share of the damage dealt.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class DisplayItem;

class PausePanel : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Image> roleIcon;
  engine::Ref<engine::ui::Image> statPanelRoleIcon;
  engine::Ref<engine::ui::Button> okBtn;
  engine::Ref<engine::ui::Button> lobbyBtn;
  engine::Ref<engine::ui::Button> statBtn;
  engine::Ref<engine::ui::Button> muteBtn;
  engine::Ref<engine::ui::Button> closestatPanelBtn;
  /// The statistics row of the hero's skill.
  engine::Ref<engine::Object> skillTrans;
  std::vector<engine::Ref<DisplayItem>> weaponItems;
  std::vector<engine::Ref<DisplayItem>> propItems;
  /// The quit confirmation; its child 1 is the dialog.
  engine::Ref<engine::Object> tipPanel;
  engine::Ref<engine::ui::Button> closeTipBtn;
  engine::Ref<engine::ui::Button> resumeBtn;
  engine::Ref<engine::ui::Button> quitBtn;
  /// Bars of the top damage source and of the others.
  std::string yellowBar;
  std::string greenBar;
  engine::Ref<engine::Object> statPanel;
  engine::Ref<engine::ui::Text> statRoleWeaponName;
  engine::Ref<engine::ui::Text> statRoleWeaponDPS;
  engine::Ref<engine::ui::Image> statRoleWeaponBar;
  engine::Ref<engine::ui::Text> statRoleSkillName;
  engine::Ref<engine::ui::Text> statRoleSkillDPS;
  engine::Ref<engine::ui::Image> statRoleSkillBar;
  std::vector<engine::Ref<engine::ui::Image>> statWeaponIcon;
  std::vector<engine::Ref<engine::ui::Image>> statWeaponBar;
  std::vector<engine::Ref<engine::ui::Text>> statWeaponName;
  std::vector<engine::Ref<engine::ui::Text>> statWeaponDPS;
  /// The mute button's icons: muted, sound on.
  std::string close;
  std::string open;
  FIELDS(roleIcon, statPanelRoleIcon, okBtn, lobbyBtn, statBtn, muteBtn, closestatPanelBtn, skillTrans, weaponItems,
         propItems, tipPanel, closeTipBtn, resumeBtn, quitBtn, yellowBar, greenBar, statPanel, statRoleWeaponName,
         statRoleWeaponDPS, statRoleWeaponBar, statRoleSkillName, statRoleSkillDPS, statRoleSkillBar, statWeaponIcon,
         statWeaponBar, statWeaponName, statWeaponDPS, close, open)

  int soundSetting = 1;
  int musicSetting = 1;

  void Init();
  void RefreshItem();
  /// `dps`: weapon id and damage, in the hero's order.
  void InitStatPanel(const std::vector<std::pair<std::string, int>>& dps, const std::string& highestId);
  static int GetWeaponOrderID(std::string_view weaponId);

  void onClickOKBtn();
  void onClickLobbyBtn();
  void onClickStatBtn();
  void onClickMuteBtn();
  void onClickCloseBtn();
  void OnClickCloseTipBtn();
  void OnClickBtnQuit();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnShow() override;

 private:
  void ShowMuteIcon();
  void FillRow(engine::ui::Text* name, engine::ui::Text* share, engine::ui::Image* bar, const std::string& nameText,
               int damage, float total, bool top);
  bool quitting = false;
};

}  // namespace game
