/*
 * Shows the sound, music and joystick switches, the language button and the player's id, and
 * writes each change straight to the device preferences. OnCreate sets the switches from the
 * stored values and then wires the listeners; from there a change runs through OnSwitch, which
 * saves, redraws and slides the knob. A Switch record gathers what one switch needs, so the same
 * code serves all three. The close button is off from the start and after ClosePanel, and
 * OpenPanel's pop-in turns it on when it ends.
 */
#include "lobby/shell/setting_panel.h"

#include <fmt/core.h>

#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "foundation/logging/game_debug.h"
#include "foundation/services/language/multilingual_manager.h"
#include "foundation/services/sound/sfx.h"
#include "foundation/services/sound/sound_manager.h"
#include "foundation/state/player_data.h"
#include "lobby/shell/item_data.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby/shell/lobby_view.h"
#include "net/account/account_manager.h"
#include "platform/preferences/preferences.h"

namespace game {

REGISTER_BEHAVIOUR(SettingPanel);

namespace {

constexpr int kIdText = 721;
constexpr float kKnobSeconds = 0.15f;
constexpr const char* kEnglishName = "English";
constexpr const char* kChineseName = "中文";

// A preference never written reads as 1; a stored number other than 1 counts as off.
bool IsOn(const char* preference) { return platform::preferences::GetInt(preference, 1) == 1; }

bool Chinese() { return MultilingualManager::Instance().CurLanguage == LanguageKind::CHINESE; }

}  // namespace

// The record refers to the panel's widgets and sprite names instead of copying them, so it must
// not outlive the panel.
SettingPanel::Switch SettingPanel::SoundSwitch() const {
  return {*tog_sound, *img_sound, *img_soundicon, SoundManager::kSoundSetting, spriteSound1, spriteSound2};
}
SettingPanel::Switch SettingPanel::MusicSwitch() const {
  return {*tog_music, *img_music, *img_musicicon, SoundManager::kMusicSetting, spriteMusic1, spriteMusic2};
}
SettingPanel::Switch SettingPanel::JoySwitch() const {
  return {*tog_joy, *img_joy, *img_joyicon, kJoySetting, spriteJoy1, spriteJoy2};
}

void SettingPanel::OnCreate() {
  btn_close->SetInteractable(false);
  RefreshId();
  for (const Switch& which : {SoundSwitch(), MusicSwitch(), JoySwitch()}) {
    const bool on = IsOn(which.preference);
    // Set before the listener is wired, so that showing the stored value stores nothing.
    which.toggle.SetOn(on, true);
    ShowSwitch(which, on);
    // Placed at once, without the slide that OnSwitch makes; y stays as the scene has it.
    which.knob.transform().SetAnchoredPosition({on ? kKnobOn : kKnobOff, which.knob.transform().AnchoredPosition().y});
  }
  // The listeners build their own record when they fire, as the loop's records end with the loop.
  tog_sound->onValueChanged.Add(this, [this](bool on) { OnSwitch(SoundSwitch(), on); });
  tog_music->onValueChanged.Add(this, [this](bool on) { OnSwitch(MusicSwitch(), on); });
  tog_joy->onValueChanged.Add(this, [this](bool on) { OnSwitch(JoySwitch(), on); });
  btn_close->onClick.Add(this, &SettingPanel::ClosePanel);
  btn_language->onClick.Add(this, &SettingPanel::OnClickLanguage);
  if (auto* label = btn_language->object().Child(0).Get<engine::ui::Text>()) {
    label->SetText(Chinese() ? kChineseName : kEnglishName);
  }
}

void SettingPanel::OpenPanel() {
  LobbyUIController::PopupAni(object().Child(1).transform(), {this, [this] { btn_close->SetInteractable(true); }});
  SetActive(true);
  RefreshId();
}

void SettingPanel::RefreshId() {
  // With no text for the key, the uid stands alone.
  const std::string prefix = MultilingualManager::GetValue(kIdText).value_or("");
  text_id->SetText(fmt::format("{}{}", prefix, AccountManager::Instance().GetUid()));
}

void SettingPanel::ShowSwitch(const Switch& which, bool on) const {
  which.icon.SetSprite(on ? which.spriteOn : which.spriteOff);
  which.knob.SetSprite(on ? spriteBtn1 : spriteBtn2);
}

void SettingPanel::OnSwitch(const Switch& which, bool on) {
  // Stored before anything else, because the music restart below depends on the new value.
  platform::preferences::SetInt(which.preference, on ? 1 : 0);
  // The music source obeys its preference when it starts, so a restart silences it or brings it back.
  if (which.preference == SoundManager::kMusicSetting && SoundManager::Instance) {
    SoundManager::Instance->PlayBGM(Bgm::kLobby);
  }
  engine::ui::Toggle& toggle = which.toggle;
  // Locked while the knob slides, so a second tap within those 0.15 seconds cannot start a slide
  // the other way. The completion holds a Ref and tests it, as the toggle may be gone by then.
  toggle.interactable = false;
  ShowSwitch(which, on);
  engine::tween::MoveLocalX(which.knob.transform(), on ? kKnobOn : kKnobOff, kKnobSeconds)
      .OnComplete(this, [toggle = engine::Ref<engine::ui::Toggle>(&toggle)] {
        if (toggle) toggle->interactable = true;
      });
}

void SettingPanel::OnClickLanguage() {
  // From English this is true, so the label becomes 中文 and the language Chinese; from Chinese both
  // go back to English.
  const bool toChinese = !Chinese();
  const std::string label = toChinese ? kChineseName : kEnglishName;
  if (auto* text = btn_language->object().Child(0).Get<engine::ui::Text>()) text->SetText(label);
  MultilingualManager::Instance().SwitchLanguage(toChinese ? LanguageKind::CHINESE : LanguageKind::ENGLLISH);
  MultilingualManager::RefreshView();
  GameDebug::LogShowy(label, engine::Color::FromHex(0x3b82f6));
  for (ItemData& chapter : PlayerData::AllLevelMap) chapter.RefreshLanguageInfo();
  if (LobbyUIController::Instance && LobbyUIController::Instance->LobbyView) {
    LobbyUIController::Instance->LobbyView->RefreshMapLanguageInfo();
  }
  // The prefix before the uid is a language text, so it is read again after the switch.
  RefreshId();
}

void SettingPanel::ClosePanel() {
  if (SoundManager::Instance) SoundManager::Instance->PlaySE(Sfx::kButtonBack);
  SetActive(false);
  btn_close->SetInteractable(false);
}

}  // namespace game
