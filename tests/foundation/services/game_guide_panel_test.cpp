// The first battle's tip panel: the mask's taps, the self-closing timer and the second tip.
#include "foundation/services/guide/game_guide_panel.h"

#include "engine/scene/instantiate.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/services/language/multilingual_manager.h"
#include "foundation/tables/Template/static_language_list.h"
#include "services_fixture.h"

namespace game {
namespace {

// Drives a panel built from its prefab through the mask button and the clock. SetUp puts one row
// in the language table, instantiates the panel under a canvas, and gives it a separate hint
// object and a callback that records the joystick flag. The tests open a tip, tap or wait, and
// read back what the panel changed. The language table is static, so TearDown clears it before the
// base teardown.
class GameGuidePanelTest : public testing::ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    Template::static_language_list::Tables.Add(
        GameGuidePanel::kMoveTip, {.OrderId = GameGuidePanel::kMoveTip, .Zh = "走动", .En = "Move around"});
    panel = &engine::Instantiate("UI/GameGuidePanel", &MakeCanvas()).Require<GameGuidePanel>();
    tapHint = &engine::Object::Create("TapToGuidePanel");
    tapHint->SetActive(false);
    panel->tapToGuidePanel = tapHint;
    panel->controlJoystickShow = {panel, [this](bool show) { joystickShown = show; }};
  }
  void TearDown() override {
    Template::static_language_list::Tables.Clear();
    ServicesTest::TearDown();
  }
  void TapMask() { panel->object().GetChild("btnMask").Require<engine::ui::Button>().Click(); }
  std::string Tip() const { return panel->object().GetChild("Board/textTip").Require<engine::ui::Text>().GetText(); }

  GameGuidePanel* panel = nullptr;
  engine::Object* tapHint = nullptr;
  bool joystickShown = false;
};

TEST_F(GameGuidePanelTest, TheFirstTipClosesOnItsSecondTapAndOpensTheNextPaused) {
  panel->OpenPanel("Help us!", true, true, 6.f);
  EXPECT_TRUE(tapHint->ActiveSelf());
  EXPECT_EQ(engine::game_time::Scale(), 0.f);
  TapMask();
  EXPECT_EQ(panel->Index(), 1) << "one tap is not enough";
  TapMask();
  EXPECT_EQ(panel->Index(), 2);
  EXPECT_TRUE(joystickShown);
  EXPECT_FALSE(tapHint->ActiveSelf());
  EXPECT_EQ(Tip(), "Move around") << "the second tip comes from the language table";
  EXPECT_EQ(engine::game_time::Scale(), 0.f);
  // Ten seconds outlasts the 6 seconds given to the first tip, so a timer left over from that tip
  // would show here as a changed index.
  Seconds(10.f);
  EXPECT_EQ(panel->Index(), 2) << "the second tip has no timer";

  panel->OpenPanel("Watch out!", true, false, 0.f);
  EXPECT_TRUE(tapHint->ActiveSelf());
  TapMask();
  EXPECT_FALSE(tapHint->ActiveSelf()) << "the tap count is never reset, so one tap closes now";
}

TEST_F(GameGuidePanelTest, ATimedTipClosesByItselfInRealTimeOverThePause) {
  panel->OpenPanel("Help us!", true, true, 6.f);
  // The two waits bracket the limit of 6: nothing has happened at 5.9 seconds, and the tip has
  // closed by 6.1.
  Seconds(5.9f);
  EXPECT_EQ(panel->Index(), 1);
  Seconds(0.2f);
  EXPECT_EQ(panel->Index(), 2) << "closed, then the next tip opened";
}

}  // namespace
}  // namespace game
