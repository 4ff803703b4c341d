// The occupation choice: a class for the hero during a battle, each granting an occupation weapon at level 1. No
// step of the game opens it yet; it counts among the pausing panels all the same.
#pragma once

#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace game {

class OccupationItem;

class OccupationPanel : public engine::Behaviour {
 public:
  static inline engine::Ref<OccupationPanel> Instance;

  std::vector<engine::Ref<OccupationItem>> Items;
  /// The weapon each choice grants, by position.
  std::vector<std::string> ItemId;
  FIELDS(Items, ItemId)

  bool isSelect = false;
  /// Not read.
  int Type = 0;

  /// True disables every choice.
  void SetIsSelect(bool value);
  /// Hides the panel and resumes the battle, whatever else is open.
  void ClosePanel();

 protected:
  void OnCreate() override;
  void OnShow() override;
};

}  // namespace game
