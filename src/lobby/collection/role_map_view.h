// The hero atlas: every hero of the game, the top tier in a group of its own, with a lock on the ones not collected
// and a red dot on the ones whose one-time collection reward waits. The hero shown stands with its main weapon,
// its hero skill and the five skills merging gives it; choosing a hero whose reward waits claims it. Opened from
// the hero list, and back to it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "lobby/shell/lobby_request.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class RoleMapItem;

class RoleMapView : public engine::Behaviour {
 public:
  /// Rows of `static_character_attribute` the atlas leaves out.
  static constexpr int kLeftOut[] = {10, 13};
  /// Height of one line of a quality skill's text, and what its block adds around it.
  static constexpr float kLineHeight = 32.f;
  static constexpr float kBlockMargin = 8.f;
  /// Height of the skill block above its quality skills.
  static constexpr float kSkillHead = 200.f;

  FIELDS(HeroS, HeroB, btn_exit, objPre, rolesShownTra, TextInfos, skillContent, text_proValue, text_name,
         text_weaponName, text_weaponSkillInfo, text_SkillName, text_roleSkillInfo, img_weaponIcon)

  /// Builds the entries once, then applies the server's statuses; the lobby calls it as it starts.
  void InitMapRoleData();
  /// Some hero's collection reward waits.
  bool IsHaveLockGet() const;
  /// A hero just obtained: its entry leaves the lock with its reward waiting.
  void UpdataNewRole(const std::string& charID);
  void RefreshSelectRoleInfo();
  void ShowRole(const std::string& charID);
  void FitSkillInfosView();
  void exitEvent();
  /// An entry was pressed.
  void Pressed(RoleMapItem& item);

  std::vector<engine::Ref<RoleMapItem>> AllMapItems;
  engine::Ref<RoleMapItem> NowSelectItem;
  /// True until the entries are built.
  bool IsFrist = true;
  std::vector<engine::Ref<engine::ui::Text>> TextInfos;
  std::vector<engine::Ref<engine::ui::Image>> img_weaponIcon;

 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  void ApplyStatuses();
  void WriteCounter();
  void Claimed(engine::Ref<RoleMapItem> item);

  engine::Ref<engine::Object> HeroS;
  engine::Ref<engine::Object> HeroB;
  engine::Ref<engine::ui::Button> btn_exit;
  engine::Ref<engine::Object> objPre;
  engine::Ref<engine::Object> rolesShownTra;
  engine::Ref<engine::Object> skillContent;
  engine::Ref<engine::ui::Text> text_proValue;
  engine::Ref<engine::ui::Text> text_name;
  engine::Ref<engine::ui::Text> text_weaponName;
  engine::Ref<engine::ui::Text> text_weaponSkillInfo;
  engine::Ref<engine::ui::Text> text_SkillName;
  engine::Ref<engine::ui::Text> text_roleSkillInfo;
  /// The claim's wait on the server.
  LobbyRequest claimRequest;
};

}  // namespace game
