// One artifact cell, shared by the museum and the loadout: the artifact's icon (with the weapon it strengthens for a
// weapon artifact), its level, and whether it is locked, can be unlocked or can be raised. The cell keeps the row of
// the artifact's current level and the server's record of its goal; in the loadout it also knows whether it is in
// use.
#pragma once

#include <functional>
#include <string>

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "net/records/artifact.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class LayoutTreasureView;
class MuseumView;

class TreasureItem : public engine::Behaviour {
 public:
  static constexpr int kWeapon = 1;
  static constexpr int kBuff = 2;
  static constexpr int kTopLevel = 10;
  /// The names the artifact tutorial finds its targets by.
  static constexpr const char* kPlainName = "TreasureItem";
  static constexpr const char* kUnlockableName = "UnLockTreasureItem";
  static constexpr const char* kUsableName = "CanUseTreasureItem";

  FIELDS(obj_Lock, obj_UnLock, obj_SelectFx, obj_Match, obj_MatchMask, btn_Select, img_BG, img_Icon, img_RedPonit,
         img_Match, tex_Level)

  /// The view that holds the cell: its pool, grid, backgrounds and press handling.
  void Adopt(MuseumView& view);
  void Adopt(LayoutTreasureView& view);
  /// Fills the cell with row `orderId` of the artifact table; `isShow` 1 in the museum, 0 in the loadout; `type` 1
  /// weapon, 2 buff. The state comes from the account's record of the artifact. `test` is not used.
  void InitData(int orderId, int isShow, int type, int test);
  /// Takes the server's record when given, then redraws; `act` runs at the end.
  void RefreshView(const account::Artifact* art, const std::function<void()>& act = {});
  /// 1 to its view's pool (hidden), 2 to its view's grid (shown, last).
  void Move(int type);
  bool CanUpgradeOrCanUnLock() const { return canUnLock == 1 || (canUpgrade == 1 && Level != kTopLevel); }
  void CloseBtnEnabled(bool temp);
  void OnClickBtnSelect();
  /// "W" ids strengthen weapons; anything else is a buff.
  static int KindOf(const std::string& charId) { return charId.starts_with('W') ? kWeapon : kBuff; }
  /// The icon of an artifact: weapon artifacts show the weapon's picture.
  static std::string IconOf(const std::string& charId);

  int OrderId = 0;
  /// The artifact's star-1 weapon row, or its buff row.
  int OrderID = 0;
  std::string charId;
  int Type = 0;
  int IsShow = 0;
  int Level = 0;
  int progress = 0;
  int target = 0;
  int targetType = 0;
  /// 1 in use.
  int status = 0;
  /// 1 unlocked: the name reads the other way.
  int isLock = 0;
  int canUnLock = 0;
  int canUpgrade = 0;
  /// 1 while the loadout holds the cell picked.
  int isSelect = 0;

 private:
  /// A press reaches the view that holds the cell.
  void Wire();

  engine::Ref<engine::Object> obj_Lock;
  engine::Ref<engine::Object> obj_UnLock;
  engine::Ref<engine::Object> obj_SelectFx;
  engine::Ref<engine::Object> obj_Match;
  engine::Ref<engine::Object> obj_MatchMask;
  engine::Ref<engine::ui::Button> btn_Select;
  engine::Ref<engine::ui::Image> img_BG;
  engine::Ref<engine::ui::Image> img_Icon;
  engine::Ref<engine::Object> img_RedPonit;
  engine::Ref<engine::ui::Image> img_Match;
  engine::Ref<engine::ui::Text> tex_Level;
  engine::Ref<MuseumView> museum;
  engine::Ref<LayoutTreasureView> loadout;
};

}  // namespace game
