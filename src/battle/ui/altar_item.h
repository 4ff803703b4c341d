// One weapon icon of the altar's preview row: its frame, icon and stars at a level, the new star blinking.
#pragma once

#include <vector>

#include "battle/ui/lvup_item.h"
#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Image;
}

namespace game {

class AltarItem : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Image> img_BG;
  engine::Ref<engine::ui::Image> img_Icon;
  engine::Ref<engine::Object> StarGO;
  std::vector<engine::Ref<engine::ui::Image>> StarGOs;
  engine::Ref<engine::Object> SixStarGO;
  engine::Ref<engine::ui::Image> SixStar;
  FIELDS(img_BG, img_Icon, StarGO, StarGOs, SixStarGO, SixStar)

  /// `bgIndex` picks the altar's frame; with `animation` the star of the item's level blinks.
  void InitData(const LvupItem& item, int bgIndex, bool animation);
};

}  // namespace game
