// One choice of the occupation panel: the occupation number and the weapon it grants.
#pragma once

#include <string>

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine::ui {
class Button;
}

namespace game {

class OccupationItem : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Button> btn_Select;
  FIELDS(btn_Select)

  std::string ItemId;
  /// 1 for the first choice, 2 for the second, and so on.
  int OccType = 0;

  /// Shows the choice; `type` is not read.
  void Init(const std::string& itemId, int occType, int type = 0);
  void OnClickBtnSelect();

 protected:
  void OnStart() override;
};

}  // namespace game
