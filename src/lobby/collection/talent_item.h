// One row of the talent tree: the general talents of one account level, two or three buttons joined by lines, with
// the level written beside them. Odd levels hold three talents, even levels two (buttons 1 and 3), so that the
// unlock path zigzags up the tree: across an odd row from the left, up the right side, back across an even row and
// up the left side.
#pragma once

#include <array>
#include <string>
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

class TalentView;

class TalentItem : public engine::Behaviour {
 public:
  FIELDS(talentMainItem, button_talent1, button_talent2, button_talent3, image_lineLeft, image_lineRight, image_line1,
         image_line2, text_level, fx_ok1, fx_ok2, fx_ok3, fx_unLock1, fx_unLock2, fx_unLock3, btnIconSprite_Lock,
         btnIconSprite_UnLock, LockLine, UnLockLine, LockBG, UnLockBG)

  /// Fills the row of the level that `OrderId` belongs to; `test` 1 shows it with nothing owned.
  void InitData(TalentView& view, int OrderId, int test);
  void RefreshView();
  /// Moves the row into its frame, with the core node or the spine's link segment that the frame holds.
  void MoveToContent();
  /// The row is open and one of its talents is not owned yet.
  bool CanUnLock() const;
  /// The unlock burst on button `index` (1 to 3); input comes back a second later.
  void UnLockFx(int index);
  /// The talent key on button `index` (1 to 3), 0 for the hidden middle button of an even row.
  int KeyOn(int index) const;
  /// Whether the talent on button `index` is offered for unlock now.
  bool IsOffered(int index) const;
  engine::ui::Button& Button(int index) const;

  /// Ownership of the talents on buttons 1 to 3, 1 owned.
  int& Owned(int index) { return index == 1 ? talent1isLock : index == 2 ? talent2isLock : talent3isLock; }
  int Owned(int index) const { return const_cast<TalentItem*>(this)->Owned(index); }
  bool IsOpen() const;
  bool IsOdd() const { return level % 2 == 1; }

  int level = 0;
  int talent1isLock = 0;
  int talent2isLock = 0;
  int talent3isLock = 0;
  /// 1 when any talent of the row is owned.
  int isLock = 0;
  /// The row's general keys, in key order.
  std::vector<int> orderIds;

 protected:
  void OnDestroy() override;

 private:
  void RefreshSprite(int orderId, int owned, engine::ui::Button& button, engine::ui::Image* line);
  void OnClickBtnTalent(int index);
  /// The row one level lower, or null for level 1.
  const TalentItem* RowBelow() const;

  engine::Ref<engine::Object> talentMainItem;
  engine::Ref<engine::ui::Button> button_talent1;
  engine::Ref<engine::ui::Button> button_talent2;
  engine::Ref<engine::ui::Button> button_talent3;
  engine::Ref<engine::ui::Image> image_lineLeft;
  engine::Ref<engine::ui::Image> image_lineRight;
  engine::Ref<engine::ui::Image> image_line1;
  engine::Ref<engine::ui::Image> image_line2;
  engine::Ref<engine::ui::Text> text_level;
  engine::Ref<engine::Object> fx_ok1, fx_ok2, fx_ok3;
  engine::Ref<engine::Object> fx_unLock1, fx_unLock2, fx_unLock3;
  /// Icons by stat: attack, health, damage reduction, healing.
  std::vector<std::string> btnIconSprite_Lock;
  std::vector<std::string> btnIconSprite_UnLock;
  std::string LockLine, UnLockLine, LockBG, UnLockBG;
  engine::Ref<TalentView> view;
};

}  // namespace game
