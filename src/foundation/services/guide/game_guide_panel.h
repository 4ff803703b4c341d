// The first battle's tip panel: a line of advice over the field, optionally behind a mask that the player taps
// away, optionally pausing the battle, optionally closing by itself.
#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Object;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class GameGuidePanel : public engine::Behaviour {
 public:
  /// The battle interface's joystick switch and its tap hint, which the panel shows and hides.
  engine::Callback<bool> controlJoystickShow;
  /// The tap-to-move hint of the battle interface, set by the battle's scene.
  engine::Ref<engine::Object> tapToGuidePanel;
  FIELDS(btnMask, textTip, transTip, tapToGuidePanel)

  /// `autoTime` 0 never closes by itself.
  void OpenPanel(const std::string& tip, bool isShowMask, bool isPause, float autoTime);
  void ClosePanel();
  void DelayOpen();

  int Index() const { return index; }

  /// The second tip's row in the language table.
  static constexpr int kMoveTip = 1090;

 private:
  engine::Ref<engine::ui::Button> btnMask;
  engine::Ref<engine::ui::Text> textTip;
  /// The tip's transform: its scale tween is the self-closing timer, so it runs on a hidden object in real time.
  engine::Ref<engine::Object> transTip;
  int index = 0;
  /// Never reset: after the first tip's second tap, every mask tap closes at once.
  int clickIndex = 0;
};

}  // namespace game
