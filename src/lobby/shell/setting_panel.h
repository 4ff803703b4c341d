// The settings pop-up: switches for sound effects, music and the battle joystick, the language button and the
// player's id. The switches are device preferences, on unless turned off; a language change re-texts the lobby at
// once.
#pragma once

#include <string>

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine::ui {
class Button;
class Image;
class Text;
class Toggle;
}  // namespace engine::ui

namespace game {

class SettingPanel : public engine::Behaviour {
 public:
  /// Device preference of the battle joystick, 1 (on) when absent.
  static constexpr const char* kJoySetting = "joySetting";
  /// The knob's anchored x when its switch is on and off.
  static constexpr float kKnobOn = 64.5f, kKnobOff = -72.f;

  /// The language button's first child holds the language's name.
  engine::Ref<engine::ui::Button> btn_close, btn_language, btn_help;
  engine::Ref<engine::ui::Toggle> tog_sound, tog_music, tog_joy;
  /// The knobs that slide in the switches, and the switches' icons.
  engine::Ref<engine::ui::Image> img_sound, img_music, img_joy, img_soundicon, img_musicicon, img_joyicon;
  engine::Ref<engine::ui::Text> text_id;
  /// Knob on and off; each switch's icon on ("1") and off ("2").
  std::string spriteBtn1, spriteBtn2, spriteSound1, spriteSound2, spriteMusic1, spriteMusic2, spriteJoy1, spriteJoy2;
  FIELDS(btn_close, btn_language, btn_help, tog_sound, tog_music, tog_joy, img_sound, img_music, img_joy, img_soundicon,
         img_musicicon, img_joyicon, text_id, spriteBtn1, spriteBtn2, spriteSound1, spriteSound2, spriteMusic1,
         spriteMusic2, spriteJoy1, spriteJoy2)

  void OpenPanel();

 protected:
  void OnCreate() override;

 private:
  /// One switch: its toggle, knob, icon, preference and icon sprites.
  struct Switch {
    engine::ui::Toggle& toggle;
    engine::ui::Image& knob;
    engine::ui::Image& icon;
    const char* preference;
    const std::string& spriteOn;
    const std::string& spriteOff;
  };
  Switch SoundSwitch() const;
  Switch MusicSwitch() const;
  Switch JoySwitch() const;
  void ShowSwitch(const Switch& which, bool on) const;
  void OnSwitch(const Switch& which, bool on);
  void OnClickLanguage();
  void ClosePanel();
  void RefreshId();
};

}  // namespace game
