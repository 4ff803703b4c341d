// The Base tab: it loads the account's artifacts each time it is shown, fills the museum's cells with them and
// marks its one button, to the artifact loadout, while some artifact can be unlocked or raised. Leaving it carries
// that mark to the tab bar.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine::ui {
class Button;
}

namespace game {

class BaseView : public engine::Behaviour {
 public:
  static constexpr const char* kGuide = "guide_artifact";

  FIELDS(btn_Museum)

  void OnClickBtnMuseum();

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnHide() override;

 private:
  void Loaded();
  bool DotShown() const;

  engine::Ref<engine::ui::Button> btn_Museum;
};

}  // namespace game
