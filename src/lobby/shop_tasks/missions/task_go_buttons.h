// Where a task's go button leads: the missions panel's own targets (close, gold challenge, heroes, energy, reload)
// and the tabs of the bottom bar (shop, equipment, talents), for mission, achievement and seven-day task rows.
// Every bound press plays the press feedback, hides the panel the row sits in, then goes.
#pragma once

#include <string>

#include "engine/core/ref.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
}

namespace game {

class TaskGoButtons {
 public:
  /// The panel's own targets; `obj` is hidden in place of the missions panel.
  static void Bind(const std::string& id, engine::Ref<engine::ui::Button> button, engine::Ref<engine::Object> obj);
  /// The tab targets of every registered mission and achievement row. Rows that have gone are dropped first.
  static void InitTaskBtn();
  /// The tab target of one seven-day task row: replaces what the button had.
  static void InitNoviceTaskBtn(engine::Ref<engine::ui::Button> temp, int orderId);
};

}  // namespace game
