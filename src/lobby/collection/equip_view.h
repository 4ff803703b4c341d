// The equipment tab: the hero in use with its main weapon, the five slots with the pieces worn there, the grid of
// owned pieces not worn, the player's total attack and health (counting up to each new total), and buttons to the
// hero list, the equipment merge and the sort order. It also answers the tests behind the Equip tab's red dot.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "foundation/state/backpack_item_data.h"
#include "lobby/collection/service_deck.h"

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

class EquipView : public engine::Behaviour {
 public:
  using Items = std::vector<std::shared_ptr<BackpackItemData>>;
  /// Sort orders: level, quality, slot; 0 keeps the backpack's order.
  static constexpr int kByLevel = 1;
  static constexpr int kByQuality = 2;
  static constexpr int kBySlot = 3;
  /// Seconds the totals take to count to a new value.
  static constexpr float kCountSeconds = 0.25f;

  FIELDS(gridView, btn_changeRole, btn_weapon, btn_changeRoleRedDot, btn_sort, btn_synthetic, btn_syntheticRedDot,
         ServiceDecks, img_role, img_weaponIcon, text_weaponLevel, text_atkValue, text_hpValue)

  /// The five slots, necklace to shoes.
  std::vector<engine::Ref<ServiceDeck>> ServiceDecks;
  /// The owned equipment its grid lists, in the grid's order.
  Items InBackEquips;
  int sortIndex = kByLevel;
  /// Where a piece taken off flies to, in the view's space.
  engine::Vec3 endPos{};

  /// The first build, while the lobby is built: binds the worn pieces and lists the rest.
  void AddEquipItem();
  /// Rebuilds the lists, `unEquip` (a piece just taken off) first when given. Slots are bound here, never cleared.
  void RefreshEquipItems(int sortType, const std::shared_ptr<BackpackItemData>& unEquip);
  static Items& SortEquip(Items& datas, int sortType);
  /// Marks the cards whose slot is empty; true when any slot is empty while a piece for it is owned.
  bool CanEquip() const;
  bool CanSyn() const;
  /// Some worn piece can be upgraded now.
  bool GetCanUp() const;
  /// Shows `PlayerData::ATK` and `PlayerData::HP`: at once the first time, counting from what is shown later.
  void RefreshValue();
  /// The slot of that kind, or null.
  ServiceDeck* SlotOf(game::EquipType slot) const;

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
  void OpenHeroList();
  void RefreshDots();

  engine::Ref<engine::ui::RecyclingGrid> gridView;
  engine::Ref<engine::ui::Button> btn_changeRole;
  engine::Ref<engine::ui::Button> btn_weapon;
  engine::Ref<engine::Object> btn_changeRoleRedDot;
  engine::Ref<engine::ui::Button> btn_sort;
  engine::Ref<engine::ui::Button> btn_synthetic;
  engine::Ref<engine::Object> btn_syntheticRedDot;
  engine::Ref<engine::ui::Image> img_role;
  engine::Ref<engine::ui::Image> img_weaponIcon;
  engine::Ref<engine::ui::Text> text_weaponLevel;
  engine::Ref<engine::ui::Text> text_atkValue;
  engine::Ref<engine::ui::Text> text_hpValue;
  int targetAtk = 0;
  int targetHp = 0;
  bool isChange = false;
  bool isFrist = true;
};

}  // namespace game
