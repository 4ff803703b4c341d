// The lobby's two tooltips in the real lobby scene: the item tooltip names a tapped icon's item in English and
// gives way to the next press; the chest preview takes the layout that keeps its row on screen, grows by one icon's
// room per row however often it opens, ignores a second opening while it pops in and closes with a view switch.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "lobby/shell/rward_item.h"
#include "lobby/shell/tip_item_frame.h"
#include "lobby/shell/tip_rward_frame.h"
#include "lobby_scene_fixture.h"

namespace game {
namespace {

class TipFramesTest : public testing::LobbySceneTest {
 protected:
  void SetUp() override {
    LobbySceneTest::SetUp();
    Load({});
  }
  static TipRwardFrame& Preview() { return *Lobby().TipRwardFrame; }
  static TipItemFrame& ItemTip() { return *Lobby().TipItemFrame; }
  /// The first frame of a press anywhere, and its release.
  static void Press() {
    engine::input::Inject([](engine::Input& input) { input.PressPointer({0.f, -900.f}); });
    engine::input::StartFrame();
    Frames(1);
    engine::input::Inject([](engine::Input& input) { input.ReleasePointer(); });
    engine::input::StartFrame();
    Frames(1);
  }
  static float Width(const engine::Ref<engine::ui::Image>& fit) { return fit->transform().SizeDelta().x; }
};

TEST_F(TipFramesTest, TheChestPreviewKeepsItsRowOnScreenAndGrowsByOneIconPerRow) {
  // Three coin rows and one; the Canvas is 1080 wide, so the centre layout needs 85 per row and 40 of room.
  const std::vector<int> three{1, 1, 1};
  struct Case {
    float x;
    const std::vector<int>& rows;
    const char* root;
  };
  const Case cases[] = {{0.f, three, "trans_Root"},
                        {-300.f, three, "trans_RootLeft"},
                        {300.f, three, "trans_RootRight"},
                        {-300.f, {1}, "trans_Root"}};
  for (const Case& c : cases) {
    Preview().OpenFrame({c.x, 0.f}, c.rows);
    Seconds(0.5f);
    for (const char* root : {"trans_Root", "trans_RootLeft", "trans_RootRight"}) {
      EXPECT_EQ(Preview().object().GetChild(root).ActiveSelf(), std::string(root) == c.root) << c.x << " " << root;
    }
  }
  Preview().OpenFrame({0.f, 0.f}, {1});
  Seconds(0.5f);
  const float one = Width(Preview().img_FitImg);
  for (int opening = 0; opening < 2; ++opening) {
    Preview().OpenFrame({0.f, 0.f}, three);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(Width(Preview().img_FitImg), one + 340.f) << "opening " << opening;
    EXPECT_EQ(Preview().trans_Rewards->ChildCount(), 3) << "a new preview replaces the icons of the last";
  }

  // A second opening during the pop-in is ignored; a view switch closes the preview and drops its icons.
  Preview().OpenFrame({0.f, 0.f}, three);
  Preview().OpenFrame({0.f, 0.f}, {1});
  Seconds(0.5f);
  EXPECT_EQ(Preview().trans_Rewards->ChildCount(), 3);
  Lobby().OpenView(ViewType::Battle);
  Frames(1);
  EXPECT_FALSE(Preview().object().ActiveSelf());
  EXPECT_EQ(Preview().trans_Rewards->ChildCount(), 0);
}

TEST_F(TipFramesTest, ATappedIconNamesItsItemInEnglishUntilTheNextPress) {
  RwardItem& icon = engine::Instantiate("UI/RwardItem", &Lobby().object()).Require<RwardItem>();
  icon.initData(3, 100, true);
  icon.object().GetChild("btn_click").Require<engine::ui::Button>().Click();
  Frames(1);
  ASSERT_TRUE(ItemTip().object().ActiveSelf());
  EXPECT_EQ(ItemTip().text_name->GetText(), "Coins");
  EXPECT_FALSE(ItemTip().text_des->GetText().empty());
  Seconds(0.5f);
  Press();
  EXPECT_FALSE(ItemTip().object().ActiveSelf());
}

}  // namespace
}  // namespace game
