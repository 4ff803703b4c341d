// The screen that plays after a one-click merge: the merge's animation, then the reward pop-up of what it made, and
// back to the merge screen that asked for it.
#pragma once

#include <vector>

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
}

namespace game {

class AniSyntheticView : public engine::Behaviour {
 public:
  /// Seconds the animation runs before its end shows the result.
  static constexpr float kAnimationSeconds = 1.6f;
  /// Kinds of a merge, as `SetItemType` takes them.
  static constexpr int kHeroes = 1;
  static constexpr int kEquipment = 2;

  FIELDS(btn_exit, roles, equips, spinner, caption)

  /// Shows the pictures of that kind: 1 heroes, 2 equipment, any other none. It also names the merge screen to go
  /// back to.
  void SetItemType(int type);
  /// The animation's end: the exit, the reward pop-up and the removal of what the merge used up.
  void AniEnd();
  void CloseView();

  /// The last merge was of equipment.
  bool isEquip = false;

 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  engine::Ref<engine::ui::Button> btn_exit;
  std::vector<engine::Ref<engine::Object>> roles;
  std::vector<engine::Ref<engine::Object>> equips;
  /// The picture that turns while the animation runs.
  engine::Ref<engine::Object> spinner;
  /// The words under it while the merge plays; the result takes their place.
  engine::Ref<engine::Object> caption;
};

}  // namespace game
