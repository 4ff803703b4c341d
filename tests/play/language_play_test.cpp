// Switching the language in a running scene: the texts the player sees change at the refresh, a closed panel's when
// it opens.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "foundation/services/language/language_components.h"
#include "foundation/services/language/multilingual_manager.h"
#include "foundation/tables/Template/static_language_list.h"
#include "platform/preferences/preferences.h"
#include "showcase_fixture.h"

namespace game {
namespace {

using Template::static_language_list;

// Puts a two-row language table in place of the game's own, hangs labels on the showcase canvas
// and reads back through the driver's state which of the table's texts are on screen. A switch of
// language and the refresh are separate steps, with a frame run after each, so the screen is
// compared before and after both. Table, system language, language id and stored preference are
// static or process-wide, so set-up and tear-down must bracket each test.
class LanguagePlayTest : public testing::ShowcaseTest {
 protected:
  void SetUp() override {
    ShowcaseTest::SetUp();
    saved = static_language_list::Tables;
    static_language_list::Tables.Clear();
    static_language_list::Tables.Add(1, {.OrderId = 1, .Zh = "开始狩猎", .En = "Start the hunt"});
    static_language_list::Tables.Add(2, {.OrderId = 2, .Zh = "声音与音乐", .En = "Sound and music"});
    // With the stored choice deleted below, the manager starts from this system language, so the
    // first texts are expected in English.
    MultilingualManager::systemLanguage = [] { return std::string("en-GB"); };
    platform::preferences::Delete(MultilingualManager::kLanguageKey);
  }
  void TearDown() override {
    static_language_list::Tables.Replace(std::move(saved));
    MultilingualManager::systemLanguage = {};
    MultilingualManager::LID = 0;
    platform::preferences::Delete(MultilingualManager::kLanguageKey);
    ShowcaseTest::TearDown();
  }
  /// The texts the driver reports on the screen that come from the language table.
  std::vector<std::string> Shown() {
    const nlohmann::json state = nlohmann::json::parse(driver->State());
    std::vector<std::string> shown;
    for (const std::string text : state["texts"]) {
      // Matching either language keeps a label that missed the refresh in the result under its old
      // text; the showcase's other texts drop out.
      for (const static_language_list& row : static_language_list::Tables) {
        if (text == row.En || text == row.Zh) shown.push_back(text);
      }
    }
    return shown;
  }
  // The contentID is a key of the table: 1 shows "Start the hunt" in English and "开始狩猎" in
  // Chinese.
  static engine::Object& Label(engine::Object& parent, const char* name, int contentID) {
    engine::Object& label = engine::Object::Create(name, &parent);
    label.transform().SetSizeDelta({400.f, 80.f});
    label.Add<engine::ui::Text>();
    label.Add<LanguageTextComp>().contentID = contentID;
    return label;
  }

  decltype(static_language_list::Tables) saved;
};

TEST_F(LanguagePlayTest, TheShownTextsFollowTheSwitchAndAClosedPanelCatchesUpWhenOpened) {
  MultilingualManager& manager = engine::Object::Create("MultilingualManager").Add<MultilingualManager>();
  Label(*canvas, "PlayLabel", 1);
  engine::Object& panel = engine::Object::Create("SettingsPanel", canvas);
  engine::Object& settings = Label(panel, "SettingsLabel", 2);
  driver->Frames(1);
  // The label has lived one frame in the open panel, so its later change to Chinese is a catch-up
  // and not its first text.
  panel.SetActive(false);
  driver->Frames(1);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Start the hunt"}));

  manager.SwitchLanguage(LanguageKind::CHINESE);
  driver->Frames(1);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Start the hunt"})) << "nothing changes before the refresh";
  settings.SetActive(false);  // a text switched off by itself misses the refresh
  MultilingualManager::RefreshView();
  driver->Frames(1);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"开始狩猎"}));

  // Both switches are needed: the label was also turned off by itself, so opening the panel alone
  // would leave it hidden.
  panel.SetActive(true);
  settings.SetActive(true);
  driver->Frames(1);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"开始狩猎", "声音与音乐"}));
  // The default of -1 makes a choice that was not stored fail here.
  EXPECT_EQ(platform::preferences::GetInt(MultilingualManager::kLanguageKey, -1), 1);
}

}  // namespace
}  // namespace game
