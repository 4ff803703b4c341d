// The hero list: the hero in use (its card, portrait, name, level, attack, health, quality, main weapon and skill)
// above a grid of the other owned heroes, with buttons back, to sort, to upgrade the hero in use, to the hero merge
// and to the atlas. Its card of the hero in use is the one the rest of the lobby reads the hero's numbers from.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "foundation/state/backpack_item_data.h"
#include "lobby/collection/role_item.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
class Image;
class RecyclingGrid;
class Text;
}  // namespace engine::ui

namespace game {

class RoleView : public engine::Behaviour {
 public:
  using Items = std::vector<std::shared_ptr<BackpackItemData>>;
  /// Sort orders: by level, by quality; 0 keeps the backpack's order.
  static constexpr int kByLevel = 1;
  static constexpr int kByQuality = 2;

  FIELDS(gridView, btn_Exit, btn_sort, btn_synthetic, btn_roles, btn_upgrade, btn_rolesRedDot, btn_syntheticRedDot,
         btn_upgradeRedDot, img_role, img_skillIcon, img_weaponIcon, text_name, text_level, text_atk, text_hp,
         text_weaponName, text_weaponSkillInfo, text_SkillName, text_roleSkillInfo, text_quality, Fxs, EquipeRole)

  /// The first build, while the lobby is built.
  void AddRoleItem();
  /// Rebuilds the lists, `unEquip` (a hero just put out of use) first when given; the card of the hero in use is
  /// refilled and the totals recomputed before anything is written.
  void RefreshRoleItems(int sortType, const std::shared_ptr<BackpackItemData>& unEquip);
  static Items& SortRole(Items& datas, int sortType);
  /// Writes the texts and pictures of the hero in use.
  void RefreshRoleInfos();
  void RefreshShowRole();
  /// The effects over the stage of a hero just put into use: shown by the detail panel's use, hidden at each showing.
  void PlayFxs();
  void StopFxs();
  bool CanSyn() const;

  /// The grid's heroes, in display order.
  Items InBackRoles;
  int sortIndex = kByLevel;

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnHide() override;
  void Update() override;

 private:
  void Rebuild(const std::shared_ptr<BackpackItemData>& unEquip, bool firstBuild);
  void FillCell(engine::Object& cell, int index);
  void WriteSortLabel();
  void OnSort();
  void OnBack();
  /// The way back when the list was opened from the home tab.
  void BackHome();
  void RefreshDots();

  engine::Ref<engine::ui::RecyclingGrid> gridView;
  engine::Ref<engine::ui::Button> btn_Exit;
  engine::Ref<engine::ui::Button> btn_sort;
  engine::Ref<engine::ui::Button> btn_synthetic;
  engine::Ref<engine::ui::Button> btn_roles;
  engine::Ref<engine::ui::Button> btn_upgrade;
  engine::Ref<engine::Object> btn_rolesRedDot;
  engine::Ref<engine::Object> btn_syntheticRedDot;
  engine::Ref<engine::Object> btn_upgradeRedDot;
  engine::Ref<engine::ui::Image> img_role;
  engine::Ref<engine::ui::Image> img_skillIcon;
  engine::Ref<engine::ui::Image> img_weaponIcon;
  engine::Ref<engine::ui::Text> text_name;
  engine::Ref<engine::ui::Text> text_level;
  engine::Ref<engine::ui::Text> text_atk;
  engine::Ref<engine::ui::Text> text_hp;
  engine::Ref<engine::ui::Text> text_weaponName;
  engine::Ref<engine::ui::Text> text_weaponSkillInfo;
  engine::Ref<engine::ui::Text> text_SkillName;
  engine::Ref<engine::ui::Text> text_roleSkillInfo;
  engine::Ref<engine::ui::Text> text_quality;
  std::vector<engine::Ref<engine::Object>> Fxs;
  engine::Ref<RoleItem> EquipeRole;
};

}  // namespace game
