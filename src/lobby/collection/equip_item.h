// The equipment card: a cell of the equipment grid, also used alone in the equipment slots, panels and reward
// lists. Filling it computes the piece's attack or health bonus, its level cap and the quality skills it brings;
// while shown, a worn piece that can be upgraded now shows a bobbing arrow.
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

class EquipItem : public engine::Behaviour {
 public:
  /// `ValueType` of an attack piece; any other is a health piece.
  static constexpr int kAttack = 1;
  static constexpr int kHealth = 2;
  /// Cards in reward lists sit under an object of this name, and show neither level nor arrow.
  static constexpr const char* kRewardRoot = "Root";

  FIELDS(img_equipIconBg, img_equipIcon, img_equipTypeIcon, img_equipTypeBg, img_up, text_level, Btn_click,
         trans_select, trans_lock, trans_use, trans_quaImg, text_quaUp, img_redDot, img_redDotForEquip)

  void InitData(int itemId, const std::string& _weaponId, bool isUse, int _level, int _qualityType, bool inGameScene);
  /// Fills the card as a grid cell, registers it among the lobby's equipment cards and marks it when its slot is
  /// empty.
  void UpdateContent(const EquipItemData& itemData);
  /// After the server confirmed an upgrade: the new level, here and in the owned entry.
  void Upgrade(int _level);
  /// With `isEquipDot` the empty-slot dot, else the merge dot.
  void SetRedDotActive(bool active, bool isEquipDot);
  void setImgUpActive(bool isShow) { setActive = isShow; }
  void setBtnClick(bool enabled);
  void setLevelTextActive(bool isShow, int _level);
  /// An empty name puts the piece's own picture back.
  void ChangeIcon(const std::string& sprite);
  void UpdataItemId(int id) { ItemId = id; }
  void CloseChackInPut();

  /// The player holds the coins and blueprints of the next level, and the piece is below its cap.
  bool ComputeCanUp() const;

  // In a merge screen: the marks of a chosen main or material and the lock of what cannot be one.
  void SetSynState(bool isSelectToSyn, bool islock);
  void SetMaterialMASK(bool isMask);
  /// Replaces the tap: with an action, the press feedback and then the action; without one, the feedback alone.
  void RefreshClickAddListener(engine::Action action);

  /// The server's id of the owned entry.
  int ItemId = 0;
  game::EquipType EquipType = game::EquipType::Weapon;
  game::QualityType QualityType = game::QualityType::Common;
  int level = 1;
  int Maxlevel = 0;
  /// The gear id, such as "G201".
  std::string WeaponId;
  bool IsUse = false;
  /// The attack or health the piece adds, by `ValueType`.
  int Value = 0;
  int ValueType = 0;
  bool InGameScene = false;
  /// Gear skill ids of the piece's quality, green to red.
  std::vector<int> weaponSkills;
  /// The arrow may show.
  bool setActive = true;
  bool isShowUp = false;
  /// Last computed while the card was on screen.
  bool IsCandUp = false;

 protected:
  void Update() override;
  void OnHide() override;

 private:
  void Recompute();
  void ShowUpTip();
  void BtnClickEvent();
  MergeMarks Marks() const;
  bool UnderRewardRoot() const;

  engine::Ref<engine::ui::Image> img_equipIconBg;
  engine::Ref<engine::ui::Image> img_equipIcon;
  engine::Ref<engine::ui::Image> img_equipTypeIcon;
  engine::Ref<engine::ui::Image> img_equipTypeBg;
  engine::Ref<engine::ui::Image> img_up;
  engine::Ref<engine::ui::Text> text_level;
  engine::Ref<engine::ui::Button> Btn_click;
  engine::Ref<engine::Object> trans_select;
  engine::Ref<engine::Object> trans_lock;
  engine::Ref<engine::Object> trans_use;
  engine::Ref<engine::ui::Image> trans_quaImg;
  engine::Ref<engine::ui::Text> text_quaUp;
  engine::Ref<engine::ui::Image> img_redDot;
  engine::Ref<engine::ui::Image> img_redDotForEquip;
  float arrowRestY = 0.f;
};

}  // namespace game
