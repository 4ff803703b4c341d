// The settings pop-up in the real lobby scene: without preferences every switch is on; a switch stores its
// preference, music off silences the lobby at once and on brings it back, and a switch rests while its knob moves;
// the close button waits for the entrance; two language changes bring every text back.
#include "lobby/shell/setting_panel.h"

#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/services/language/multilingual_manager.h"
#include "foundation/services/sound/sfx.h"
#include "foundation/services/sound/sound_manager.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby_scene_fixture.h"
#include "platform/preferences/preferences.h"

namespace game {
namespace {

class SettingPanelTest : public testing::LobbySceneTest {
 protected:
  void SetUp() override {
    LobbySceneTest::SetUp();
    Load({});
  }
  static SettingPanel& Panel() { return *Lobby().SettingPanel; }
  static std::string LanguageLabel() {
    return Panel().btn_language->object().Child(0).Require<engine::ui::Text>().GetText();
  }
};

TEST_F(SettingPanelTest, AFirstStartShowsEverySwitchOnAndTheCloseButtonWaitsForTheEntrance) {
  Panel().OpenPanel();
  EXPECT_FALSE(Panel().btn_close->IsInteractable()) << "not during the pop-in";
  for (const auto* knob : {Panel().img_sound.Get(), Panel().img_music.Get(), Panel().img_joy.Get()}) {
    EXPECT_FLOAT_EQ(knob->transform().AnchoredPosition().x, SettingPanel::kKnobOn);
    EXPECT_EQ(knob->sprite, Panel().spriteBtn1);
  }
  EXPECT_TRUE(Panel().tog_music->isOn);
  Seconds(1.f);
  ASSERT_TRUE(Panel().btn_close->IsInteractable());
  Panel().btn_close->Click();
  EXPECT_FALSE(Panel().IsActive());
  EXPECT_FALSE(Panel().btn_close->interactable) << "off until the next entrance ends";
}

TEST_F(SettingPanelTest, MusicOffSilencesTheLobbyAtOnceAndOnBringsItBack) {
  // The game brings its sound manager from the start scene; here the lobby gets one of its own.
  engine::Object::Create("SoundManager").Add<SoundManager>().PlayBGM(Bgm::kLobby);
  Panel().OpenPanel();
  ASSERT_FALSE(SoundManager::Instance->Clip().empty());
  Panel().tog_music->SetOn(false);
  EXPECT_EQ(platform::preferences::GetInt(SoundManager::kMusicSetting, 1), 0);
  EXPECT_TRUE(SoundManager::Instance->Clip().empty());
  EXPECT_EQ(Panel().img_musicicon->sprite, Panel().spriteMusic2);
  EXPECT_FALSE(Panel().tog_music->interactable) << "rests while the knob moves";
  Seconds(0.3f);
  EXPECT_TRUE(Panel().tog_music->interactable);
  EXPECT_FLOAT_EQ(Panel().img_music->transform().LocalPosition().x, SettingPanel::kKnobOff);

  Panel().tog_music->SetOn(true);
  EXPECT_EQ(platform::preferences::GetInt(SoundManager::kMusicSetting, 0), 1);
  EXPECT_FALSE(SoundManager::Instance->Clip().empty());
}

TEST_F(SettingPanelTest, SoundAndJoystickStoreTheirPreferences) {
  Panel().OpenPanel();
  Panel().tog_sound->SetOn(false);
  Panel().tog_joy->SetOn(false);
  EXPECT_EQ(platform::preferences::GetInt(SoundManager::kSoundSetting, 1), 0);
  EXPECT_EQ(platform::preferences::GetInt(SettingPanel::kJoySetting, 1), 0);
  EXPECT_EQ(Panel().img_soundicon->sprite, Panel().spriteSound2);
  EXPECT_EQ(Panel().img_joy->sprite, Panel().spriteBtn2);
}

TEST_F(SettingPanelTest, SwitchingTheLanguageTwiceBringsTheFirstBack) {
  Panel().OpenPanel();
  const std::string label = LanguageLabel();
  const std::string id = Panel().text_id->GetText();
  const auto language = MultilingualManager::Instance().CurLanguage;
  Panel().btn_language->Click();
  EXPECT_NE(LanguageLabel(), label);
  EXPECT_NE(Panel().text_id->GetText(), id) << "the id line is re-texted";
  EXPECT_NE(MultilingualManager::Instance().CurLanguage, language);
  Panel().btn_language->Click();
  EXPECT_EQ(LanguageLabel(), label);
  EXPECT_EQ(Panel().text_id->GetText(), id);
  EXPECT_EQ(MultilingualManager::Instance().CurLanguage, language);
}

}  // namespace
}  // namespace game
