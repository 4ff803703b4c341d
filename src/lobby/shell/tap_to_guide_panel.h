// The first battle's tap hint: the battle freezes under a moving hand and a blinking line that ask the player to
// touch and move. One tap ends it: the battle runs on, the first wave is announced, the stick comes back and the
// control tutorial is finished on the server. The tutorial's tip panel opens it by showing it.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace game {

class TapToGuidePanel : public engine::Behaviour {
 public:
  static constexpr const char* kControlGuide = "guide_control";

  FIELDS(moveImg, btnClose, Tip)

  /// Freezes the battle and starts the hand and the hint; showing the panel does the same.
  void OpenPanel();
  /// Ends the hint; also what hiding it by any other way does. Runs once per opening.
  void Close();
  bool IsOpen() const { return open; }

 private:
  void OnCreate() override;
  void OnShow() override;
  void OnHide() override;

  engine::Ref<engine::Object> moveImg;
  engine::Ref<engine::ui::Button> btnClose;
  engine::Ref<engine::ui::Text> Tip;
  bool open = false;
  float handY = 0.f;
};

}  // namespace game
