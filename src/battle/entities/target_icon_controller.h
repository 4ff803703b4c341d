// The battle's off-screen pointers: the magnets, chests and altars lying on the field, which the pointer at the
// screen's edge points towards. Gone objects drop out of the lists by themselves.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "foundation/framework/vosk_singleton.h"

namespace engine {
class Object;
}

namespace game {

class TargetIconController : public VoskSingleton<TargetIconController> {
 public:
  std::vector<engine::Ref<engine::Object>> ItemMagnetDatas;
  std::vector<engine::Ref<engine::Object>> ItemTreasureDatas;
  std::vector<engine::Ref<engine::Object>> ItemAltarDatas;

  /// Takes an object out of a list; nothing when it is not there.
  static void Remove(std::vector<engine::Ref<engine::Object>>& list, const engine::Object* object);
  /// The nearest live object of all three lists to a point, or null.
  engine::Object* Nearest(engine::Vec2 from);
};

}  // namespace game
