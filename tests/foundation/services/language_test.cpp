// The language's first choice, its lookups and the refresh of the localised components.
#include <gtest/gtest.h>

#include "engine/animation/particle_system.h"
#include "engine/ui/text.h"
#include "engine/ui/world_text.h"
#include "foundation/services/language/language_components.h"
#include "foundation/services/language/multilingual_manager.h"
#include "foundation/tables/Template/static_language_list.h"
#include "services_fixture.h"

namespace game {
namespace {

using Template::static_language_list;
namespace preferences = platform::preferences;

// Follows the language number from its choice to the components that show it. The first Instance()
// call takes the number from preferences, or from the system language when none is stored.
// GetValue then uses LID to pick a column of the table, 0 for En and 1 for Zh. A switch changes
// the number at once, but components take up the new language only at RefreshView or, for a hidden
// text, when its object is shown again. The table is static, so TearDown clears it.
class LanguageTest : public testing::ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    static_language_list::Tables.Add(1, {.OrderId = 1, .Zh = "开始", .En = "Start"});
  }
  void TearDown() override {
    static_language_list::Tables.Clear();
    ServicesTest::TearDown();
  }
  static LanguageTextComp& MakeText(engine::Object* parent = nullptr) {
    engine::Object& object = engine::Object::Create("Label", parent);
    object.Add<engine::ui::Text>();
    auto& localised = object.Add<LanguageTextComp>();
    localised.contentID = 1;
    return localised;
  }
  static std::string Shown(const LanguageTextComp& localised) {
    return localised.object().Require<engine::ui::Text>().GetText();
  }
};

TEST_F(LanguageTest, TheFirstRunTakesTheSystemLanguageAndLaterRunsTheStoredOne) {
  struct Case {
    const char* system;
    int stored;  // -1: none
    int lid;
  };
  // A system language beginning with "zh" gives 1 whatever its region, and the others here give 0.
  // In the last two cases the stored number contradicts the system language and wins.
  const Case cases[] = {{"zh-Hant", -1, 1}, {"zh-CN", -1, 1}, {"zh", -1, 1},  {"en-US", -1, 0},
                        {"fr-FR", -1, 0},   {"zh-TW", 0, 0},  {"en-GB", 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.system);
    // The reset drops the manager of the previous case, so the Instance() call below creates a new
    // one and the choice is made again.
    engine::SceneTree::Get().Reset();
    preferences::DeleteAll();
    if (c.stored >= 0) preferences::SetInt(MultilingualManager::kLanguageKey, c.stored);
    MultilingualManager::systemLanguage = [&c] { return std::string(c.system); };
    MultilingualManager& manager = MultilingualManager::Instance();
    EXPECT_EQ(MultilingualManager::LID, c.lid);
    // The choice is written back at once, which is what a later run will find. The default of -1
    // tells a missing entry from a stored 0.
    EXPECT_EQ(preferences::GetInt(MultilingualManager::kLanguageKey, -1), c.lid);
    EXPECT_EQ(static_cast<int>(manager.CurLanguage), c.lid);
  }
}

TEST_F(LanguageTest, IdZeroIsNullAndOthersFollowTheLanguage) {
  EXPECT_FALSE(MultilingualManager::GetValue(0).has_value());
  EXPECT_EQ(MultilingualManager::GetValue(1), "Start");
  MultilingualManager::LID = 1;
  EXPECT_EQ(MultilingualManager::GetValue(1), "开始");
}

TEST_F(LanguageTest, ASwitchReachesActiveTextsAtTheRefreshAndHiddenOnesWhenShown) {
  MultilingualManager& manager = MultilingualManager::Instance();
  LanguageTextComp& shown = MakeText();
  engine::Object& closedPanel = engine::Object::Create("Panel");
  LanguageTextComp& inClosedPanel = MakeText(&closedPanel);
  LanguageTextComp& hidden = MakeText();
  // The texts take their first content during this frame. It has to pass before two of them are
  // hidden, or there would be no old "Start" to compare with.
  Frames(1);
  closedPanel.SetActive(false);
  hidden.object().SetActive(false);
  EXPECT_EQ(Shown(shown), "Start");

  manager.SwitchLanguage(LanguageKind::CHINESE);
  EXPECT_EQ(Shown(shown), "Start") << "the views wait for the refresh";
  MultilingualManager::RefreshView();
  EXPECT_EQ(Shown(shown), "开始");
  EXPECT_EQ(Shown(inClosedPanel), "开始") << "its own flag is on, whatever its parent's";
  EXPECT_EQ(Shown(hidden), "Start");
  // Showing the object is enough to bring its text up to date; no second RefreshView is needed.
  hidden.object().SetActive(true);
  EXPECT_EQ(Shown(hidden), "开始");
}

TEST_F(LanguageTest, WorldTextsAndEffectsTakeTheLanguageAtTheirStartAndAtTheRefresh) {
  MultilingualManager& manager = MultilingualManager::Instance();
  engine::Object& name = engine::Object::Create("BossName");
  auto& worldText = name.Add<engine::ui::WorldText>();
  name.Add<LanguageTmpComp>().contentID = 1;

  engine::Object& effect = engine::Object::Create("Banner");
  auto& particles = effect.Add<engine::animation::ParticleSystem>();
  particles.emitters.resize(2);
  // The entries are picked by language number, and the chosen one goes to every emitter. After the
  // switch to 1, both emitters must carry the second entry's sprite and material.
  effect.Add<LanguageParticleComp>().mats = {{.sprite = ""},
                                             {.sprite = "Icons/Clock", .material = engine::render::Material::Additive}};
  Frames(1);
  EXPECT_EQ(worldText.text, "Start");
  EXPECT_EQ(particles.emitters[1].sprite, "");

  manager.SwitchLanguage(LanguageKind::CHINESE);
  MultilingualManager::RefreshView();
  EXPECT_EQ(worldText.text, "开始");
  for (const engine::animation::ParticleEmitter& emitter : particles.emitters) {
    EXPECT_EQ(emitter.sprite, "Icons/Clock");
    EXPECT_EQ(emitter.material, engine::render::Material::Additive);
  }
}

}  // namespace
}  // namespace game
