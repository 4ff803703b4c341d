// The artifact museum: every artifact of the account in two tabs, weapons and buffs, unlocked ones first; the
// picked artifact's name, level, current and next effect, the mission that raises it with its progress, and the
// button that unlocks or raises it once the mission's goal is met. It is opened from the loadout and returns there.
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
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class TreasureItem;

class MuseumView : public engine::Behaviour {
 public:
  static constexpr const char* kGuide = "guide_artifact";

  FIELDS(obj_NextLevel, obj_MaxLevel, Pool, Content, btn_Exit, btn_Weapons, btn_Buffs, btn_UnLock, btn_Upgrade,
         tex_Name, tex_Level, tex_SkillInfo, tex_NowLevelValue, tex_NextLevelValue, tex_Condition, tex_BarValue,
         img_Bar, img_Icon, itemBG, itemLvPos, Weapons, Buffs)

  /// Fills the cells from the account's artifact list, weapons and buffs in the server's order, then runs `act`.
  void Init(const std::function<void()>& act = {});
  void RefreshView();
  void RefreshFrome();
  /// Sizes an artifact grid to its cells: their heights shared among the columns, and the spacing of the whole
  /// rows. The loadout sizes its grid the same way.
  static void FitGrid(engine::Object& content);
  /// 1 shows the weapon cells, 2 the buff cells.
  void HideAndShow(int type);
  /// Some artifact can be unlocked or raised now.
  bool HasItem() const;
  /// A cell was pressed.
  void Select(TreasureItem& cell);
  void OnClickBtnWeapon();
  void OnClickBtnBuff();
  void OnClickBtnUpgrdadeOrUnLock();
  void OnClickBtnExit();

  /// Where a selected tab's text stands, on the Weapons and on the Buffs tab.
  static constexpr float kWeaponTextX = 50.f;
  static constexpr float kBuffTextX = 40.f;
  /// Turns `selected` to the selected look (its text at `textX`) and `plain` to the plain one; each takes presses
  /// again when its own animation ends.
  static void SwitchTabs(engine::ui::Button& selected, engine::ui::Button& plain, float textX);
  /// Asks for a step of the artifact tutorial while it is unfinished.
  static void AskGuide(int step);
  /// A tab's look: its "Text" to local x `endValue` in `textColor`, its "Icon" to `iconScale`, its "Line" to
  /// `lineSize`, all in 0.2 s; `act` runs when the line is there.
  static void BtnAnimation(engine::ui::Button& btn, float endValue, engine::Vec2 lineSize, float iconScale,
                           engine::Color textColor, std::function<void()> act);
  /// The effect text of a row with its one argument.
  static std::string EffectText(int orderId, const std::string& value);
  /// The mission text of an artifact row: the goal written into it.
  static std::string ConditionText(int orderId);
  /// The sum of the amounts that the artifact's levels up to `level` add.
  static double EffectSum(const std::string& charId, int level);

  engine::Object* PoolObject() const { return Pool.Get(); }
  engine::Object* ContentObject() const { return Content.Get(); }
  TreasureItem* Selected() const { return nowSelectItem.Get(); }

  std::string itemBG;
  engine::Vec2 itemLvPos{};
  std::vector<engine::Ref<TreasureItem>> Weapons;
  std::vector<engine::Ref<TreasureItem>> Buffs;

 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  void Guide();
  void Upgraded(engine::Ref<TreasureItem> cell, bool wasUpgrade);
  void Tabs(engine::ui::Button& selected, engine::ui::Button& plain, int type);
  static bool AnyRaisable(const std::vector<engine::Ref<TreasureItem>>& cells);

  engine::Ref<engine::Object> obj_NextLevel;
  engine::Ref<engine::Object> obj_MaxLevel;
  engine::Ref<engine::Object> Pool;
  engine::Ref<engine::Object> Content;
  engine::Ref<engine::ui::Button> btn_Exit;
  engine::Ref<engine::ui::Button> btn_Weapons;
  engine::Ref<engine::ui::Button> btn_Buffs;
  engine::Ref<engine::ui::Button> btn_UnLock;
  engine::Ref<engine::ui::Button> btn_Upgrade;
  engine::Ref<engine::ui::Text> tex_Name;
  engine::Ref<engine::ui::Text> tex_Level;
  engine::Ref<engine::ui::Text> tex_SkillInfo;
  engine::Ref<engine::ui::Text> tex_NowLevelValue;
  engine::Ref<engine::ui::Text> tex_NextLevelValue;
  engine::Ref<engine::ui::Text> tex_Condition;
  engine::Ref<engine::ui::Text> tex_BarValue;
  engine::Ref<engine::ui::Image> img_Bar;
  engine::Ref<engine::ui::Image> img_Icon;
  engine::Ref<TreasureItem> nowSelectItem;
  /// The unlock and upgrade buttons' wait on the server.
  LobbyRequest upgradeRequest;
};

}  // namespace game
