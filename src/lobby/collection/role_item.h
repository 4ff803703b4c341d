// The hero card: a cell of the hero grid, also used alone in slots, panels and reward lists. Filling it computes
// the hero's health and attack at its level and quality, its level cap, the cost of its next level and the quality
// skills it takes into battle; the rest of the lobby reads those numbers from the card.
#pragma once

#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "lobby/collection/equip_item_data.h"
#include "lobby/collection/equip_type.h"
#include "lobby/collection/quality_type.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace game {

struct MergeMarks;

class RoleItem : public engine::Behaviour {
 public:
  /// Keys of the two heroes that wear the special badge.
  static constexpr int kSpecialHeroes[] = {9, 12};

  FIELDS(img_iconBg, img_icon, text_level, btn_click, trans_select, trans_lock, trans_use, trans_quaImg, text_quaUp,
         img_redDot, img_S, fx_S)

  void Init(int itemId, const std::string& charId, int level, int qualityType);
  /// Fills the card as a grid cell and registers it among the lobby's hero cards.
  void UpdateContent(const EquipItemData& itemData);
  /// After the server confirmed an upgrade: the new level, capped, here and in the owned entry.
  void UpGradeLevel(int _level);
  /// The player holds the coins and bottles of the next level and has finished the hero guide. The cap is not
  /// looked at: the detail panel refuses an upgrade past it.
  bool CanUpgrade() const;

  void SetRedDotActive(bool active);
  void setBtnClick(bool enabled);
  /// Level 0 writes the card's own.
  void setLevelTextActive(bool isShow, int _level);
  /// An empty name puts the hero's own picture back.
  void ChangeIcon(const std::string& sprite);
  void UpdataItemId(int id) { ItemId = id; }
  /// For cards laid over other buttons: the card no longer takes touches.
  void CloseChackInPut();
  void SetFx();
  /// Equipment cards mark what can be upgraded; hero cards have no such mark.
  void setImgUpActive(bool) {}

  // In a merge screen: the marks of a chosen main or material and the lock of what cannot be one.
  void SetSynState(bool isSelectToSyn, bool islock);
  void SetMaterialMASK(bool isMask);
  /// Replaces the tap: with an action, the press feedback and then the action; without one, the feedback alone.
  void RefreshClickAddListener(engine::Action action);

  /// The server's id of the owned entry.
  int ItemId = 0;
  /// The key of the hero's row.
  int OrderId = 0;
  /// The hero id, such as "C005".
  std::string CharId;
  game::EquipType EquipType = game::EquipType::Weapon;
  game::QualityType QualityType = game::QualityType::Common;
  int Level = 0;
  int MaxLevel = 0;
  /// Health and attack at this level and quality.
  int HP = 0;
  int Dph = 0;
  /// Keys of `static_weapon_attribute`: the main weapon and the skill.
  int WeaponId = 0;
  int SkillId = 0;
  int GreenSkillId = 0, BlueSkillId = 0, PurpleSkillId = 0, GoldSkillId = 0, RedSkillId = 0;
  /// Gear skill ids of the hero's quality, green to red.
  std::vector<int> weaponSkills;
  /// The cost of the next level.
  int needCoin = 0;
  int needExpBottle = 0;

 private:
  void Recompute();
  void BtnClickEvent();
  MergeMarks Marks() const;

  engine::Ref<engine::ui::Image> img_iconBg;
  engine::Ref<engine::ui::Image> img_icon;
  engine::Ref<engine::ui::Text> text_level;
  engine::Ref<engine::ui::Button> btn_click;
  engine::Ref<engine::Object> trans_select;
  engine::Ref<engine::Object> trans_lock;
  engine::Ref<engine::Object> trans_use;
  engine::Ref<engine::ui::Image> trans_quaImg;
  engine::Ref<engine::ui::Text> text_quaUp;
  engine::Ref<engine::ui::Image> img_redDot;
  engine::Ref<engine::ui::Image> img_S;
  engine::Ref<engine::Object> fx_S;
};

}  // namespace game
