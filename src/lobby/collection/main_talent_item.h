// A core talent node on the talent tree's spine, or, with its button hidden, a link segment of the spine between
// two nodes. A node's line runs down to the node below it.
#pragma once

#include <string>

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace game {

class TalentView;

class MainTalentItem : public engine::Behaviour {
 public:
  FIELDS(button_mainTalent, image_Line, image_Icon, fx_ok, fx_unLock, LockLine, UnLockLine, LockBG, UnLockBG)

  /// A node of key `orderId`, or with `line` 1 a segment of the node above; `test` 1 shows the node not owned.
  void InitData(TalentView& view, int orderId, int line, int test);
  void RefreshTalent();
  /// 1 the locked line, 0 the open one.
  void ChangeLine(int locked);
  void UnLockFx();
  /// Whether the node is offered for unlock now.
  bool IsOffered() const;

  int OrderId = 0;
  /// 1 owned.
  int isLock = 0;
  /// The account level of the node's row.
  int level = 0;

 protected:
  void OnDestroy() override;

 private:
  void OnClickBtnMainTalent();

  engine::Ref<engine::ui::Button> button_mainTalent;
  engine::Ref<engine::ui::Image> image_Line;
  engine::Ref<engine::ui::Image> image_Icon;
  engine::Ref<engine::Object> fx_ok;
  engine::Ref<engine::Object> fx_unLock;
  std::string LockLine, UnLockLine, LockBG, UnLockBG;
  engine::Ref<TalentView> view;
};

}  // namespace game
