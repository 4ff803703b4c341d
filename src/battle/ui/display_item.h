// One held weapon or buff on the pause screen: its frame, icon and stars, read from the hero's lists by position.
#pragma once

#include <vector>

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

class DisplayItem : public engine::Behaviour {
 public:
  enum Type { kWeapons = 1, kBuffs = 2, kOccupationWeapons = 3 };

  engine::Ref<engine::ui::Image> BG;
  engine::Ref<engine::ui::Image> icon;
  engine::Ref<engine::Object> star;
  std::vector<engine::Ref<engine::Object>> stars;
  engine::Ref<engine::Object> sixStar;
  FIELDS(BG, icon, star, stars, sixStar)

  /// The position in the hero's list.
  int ItemId = 0;
  int Type = kWeapons;
  int curStar = 0;

  void InitData(int itemId, int type);
  void RefreshView();
};

}  // namespace game
