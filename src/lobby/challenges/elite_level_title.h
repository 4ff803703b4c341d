// The header of an elite group: the chapter's number and name once the chapter after it is reached, else the
// condition that opens the group, over a locked backdrop.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Text;
}

namespace game {

class EliteLevelTitle : public engine::Behaviour {
 public:
  engine::Ref<engine::Object> obj_LockBG;
  engine::Ref<engine::ui::Text> tex_Info;
  FIELDS(obj_LockBG, tex_Info)

  /// The group's first row of `static_level_data`.
  int OrderId = 0;
  /// 1 while the group is open.
  int isLock = 0;

  void InitData(int orderId);
  void RefreshView();
};

}  // namespace game
