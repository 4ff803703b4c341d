// The artifact loadout: the hero in use with its main weapon, the weapon and buff artifacts in use, and in two tabs
// the unlocked artifacts not in use. A picked artifact shows its details; Use brings its kind's in-use group
// forward, and a press on one of those swaps it in: the server is told which artifact leaves and which enters, and
// the one that left goes back to the grid. The number in use of each kind never changes, and an artifact only ever
// takes the place of one of its own kind.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "lobby/shell/lobby_request.h"

namespace engine {
class Object;
class Transform;
}  // namespace engine
namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace game {

class TreasureItem;

class LayoutTreasureView : public engine::Behaviour {
 public:
  static constexpr const char* kGuide = "guide_artifact";

  FIELDS(Pool, Content, SelectPanel, useWeapon, useBuff, rolesShownTra, btn_Exit, btn_Weapon, btn_Buff, btn_Collection,
         btn_Use, btn_Cancel, btn_CloseSelect, itemBG1, itemBG2, itemLvPos, img_RoleWeapon, img_RoleWeaponbody,
         nowUseWeapon, nowUseBuff, Weapons, Buffs, changeWeaponItem, changeBuffItem)

  void Init();
  /// 1 shows the weapon candidates, 2 the buff candidates.
  void HideAndShow(int type);
  void RefreshFrome();
  void OpenSelectPanel(TreasureItem& selectItem);
  /// Refills the in-use cells of that kind from the loadout, in order.
  void RefreshUsing(int type);
  /// The candidate cell of the artifact that entered now holds `temp`'s, the one that left.
  void RefreshCanUse(int Type, TreasureItem& temp);
  /// Brings an in-use group forward, or back with `isback`; `act` runs when it is there.
  void UseAnimation(engine::Object& temp, int type, bool isback, const std::function<void()>& act);
  void Back();
  /// While true the in-use cells take no press.
  void IsSelect(bool value);
  bool IsSelect() const { return isSelect; }
  /// A cell was pressed: a candidate is picked, an in-use cell takes the picked artifact.
  void Pressed(TreasureItem& cell);
  TreasureItem* Picked() const { return nowSelectItem.Get(); }

  void CloseView();
  void OnClickBtnWeapon();
  void OnClickBtnBuff();
  void OnClickBtnCollection();
  void OnClickBtnUse();
  void OnClickBtnCancel();
  void OnClickBtnCloseSelect();

  engine::Object* PoolObject() const { return Pool.Get(); }
  engine::Object* ContentObject() const { return Content.Get(); }

  std::string itemBG1;
  std::string itemBG2;
  engine::Vec2 itemLvPos{};
  std::vector<engine::Ref<TreasureItem>> nowUseWeapon;
  std::vector<engine::Ref<TreasureItem>> nowUseBuff;
  std::vector<engine::Ref<TreasureItem>> Weapons;
  std::vector<engine::Ref<TreasureItem>> Buffs;

 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  void Guide();
  void Swap(TreasureItem& inUse);
  void Swapped(engine::Ref<TreasureItem> inUse);
  /// Flies the entering artifact's cell of that kind from its start to `endVector2`, a point of its parent.
  void ChangeItemAnimation(int type, engine::Vec2 endVector2, const std::function<void()>& act);
  void Tabs(engine::ui::Button& selected, engine::ui::Button& plain, int type, float textX);
  /// The picked cell back into the grid, nothing picked, the in-use cells free again.
  void Unpick();
  engine::Object& Group(int type) const;

  engine::Ref<engine::Object> Pool;
  engine::Ref<engine::Object> Content;
  engine::Ref<engine::Object> SelectPanel;
  engine::Ref<engine::Object> useWeapon;
  engine::Ref<engine::Object> useBuff;
  engine::Ref<engine::Object> rolesShownTra;
  engine::Ref<engine::ui::Button> btn_Exit;
  engine::Ref<engine::ui::Button> btn_Weapon;
  engine::Ref<engine::ui::Button> btn_Buff;
  engine::Ref<engine::ui::Button> btn_Collection;
  engine::Ref<engine::ui::Button> btn_Use;
  engine::Ref<engine::ui::Button> btn_Cancel;
  engine::Ref<engine::ui::Button> btn_CloseSelect;
  engine::Ref<engine::ui::Image> img_RoleWeapon;
  engine::Ref<engine::ui::Image> img_RoleWeaponbody;
  engine::Ref<TreasureItem> changeWeaponItem;
  engine::Ref<TreasureItem> changeBuffItem;
  engine::Ref<TreasureItem> nowSelectItem;
  bool isSelect = false;
  /// The swap's wait on the server.
  LobbyRequest swapRequest;
};

}  // namespace game
