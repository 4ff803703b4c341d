#include "battle/entities/target_icon_controller.h"

#include <algorithm>

#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"

namespace game {

REGISTER_BEHAVIOUR(TargetIconController);

void TargetIconController::Remove(std::vector<engine::Ref<engine::Object>>& list, const engine::Object* object) {
  std::erase_if(list, [object](const engine::Ref<engine::Object>& each) { return !each || each.Get() == object; });
}

engine::Object* TargetIconController::Nearest(engine::Vec2 from) {
  engine::Object* nearest = nullptr;
  float best = 0.f;
  for (auto* list : {&ItemMagnetDatas, &ItemTreasureDatas, &ItemAltarDatas}) {
    Remove(*list, nullptr);
    for (const engine::Ref<engine::Object>& each : *list) {
      const float distance = engine::Distance(engine::XY(each->transform().Position()), from);
      if (!nearest || distance < best) nearest = each.Get(), best = distance;
    }
  }
  return nearest;
}

}  // namespace game
