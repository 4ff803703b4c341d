// The reward icon from its template: the amount's short form, the quality card from the scene's pictures, the
// pictures that keep their own size, and the tap area only where it is asked for.
#include "lobby/shell/rward_item.h"

#include <gtest/gtest.h>

#include "engine/scene/instantiate.h"
#include "engine/scene/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "foundation/services/interface/ui_const.h"
#include "foundation/services/interface/ui_data.h"
#include "foundation/services/services_fixture.h"
#include "foundation/tables/tab_manager.h"

namespace game {
namespace {

// Builds reward icons from the real UI template under a fresh canvas and checks what initData
// leaves in their text, pictures and child objects. SetUp has to load the tables and activate a
// UIData before a test calls Make, because initData takes an item id, not its quality or picture.
class RwardItemTest : public testing::ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    TabManager::ThreadLoad({});
    canvas = &MakeCanvas();
    // The scene's pictures arrive through its UIData as soon as it is made.
    engine::Object& data = engine::Object::Create("UIData");
    // Kept inactive while the list is filled, so the pictures are already in place when UIData
    // becomes active.
    data.SetActive(false);
    auto& pictures = data.Add<UIData>();
    pictures.spriteQualityBg = {"Kit/FrameCommon",      "Kit/FrameSuperior", "Kit/FrameExcellent",
                                "Kit/FrameOutstanding", "Kit/FrameEpic",     "Kit/FrameLegend"};
    data.SetActive(true);
  }
  // Each call adds another icon under the same canvas, so icons compared within one test do not
  // share state.
  RwardItem& Make() { return engine::Instantiate("UI/RwardItem", canvas).Require<RwardItem>(); }
  static std::string Shown(RwardItem& item, const char* child) {
    return item.object().GetChild(child).Require<engine::ui::Text>().GetText();
  }
  static engine::ui::Image& Picture(RwardItem& item, const char* child) {
    return item.object().GetChild(child).Require<engine::ui::Image>();
  }

  engine::Object* canvas = nullptr;
};

TEST_F(RwardItemTest, TheAmountIsShortenedFromTenThousand) {
  // The cases sit on both sides of the first limit: 9999 is still written in full, while 15500 /
  // 1000 gives 15.5k with one decimal. Ten million would need 10000.0k and gets the capped form
  // instead.
  const std::pair<int, const char*> cases[] = {
      {9999, "x9999"}, {10000, "x10.0k"}, {15500, "x15.5k"}, {10000000, "x9999+"}};
  for (const auto& [number, text] : cases) {
    RwardItem& item = Make();
    item.initData(3, number, false);
    EXPECT_EQ(Shown(item, "text_value"), text) << number;
    // Only the label is shortened: at 15500 it reads x15.5k while Number still holds 15500.
    EXPECT_EQ(item.Number, number);
  }
}

TEST_F(RwardItemTest, TheCardFollowsTheItemsQualityAndGemsKeepTheirOwnSize) {
  RwardItem& gems = Make();
  gems.initData(RwardItem::kGems, 100, false);
  EXPECT_EQ(gems.QualityType, QualityType::Epic);
  EXPECT_EQ(Picture(gems, "img_bg").sprite, "Kit/FrameEpic");
  EXPECT_EQ(Picture(gems, "img_icon").sprite, "Sprite/gem");

  RwardItem& coins = Make();
  coins.initData(3, 5, false);
  EXPECT_EQ(Picture(coins, "img_bg").sprite, "Kit/FrameSuperior");
  EXPECT_EQ(Picture(coins, "img_icon").sprite, "Sprite/coin");
  // An icon that never ran initData supplies the reference size, so a resized template does not
  // break the test.
  const engine::Vec2 templateSize = Make().object().GetChild("img_icon").transform().SizeDelta();
  EXPECT_EQ(coins.object().GetChild("img_icon").transform().SizeDelta(), templateSize) << "coins fill the icon";
  EXPECT_NE(gems.object().GetChild("img_icon").transform().SizeDelta(), templateSize) << "gems keep their size";
}

TEST_F(RwardItemTest, OnlyATappableIconHasItsTapArea) {
  RwardItem& still = Make();
  still.initData(3, 5, false);
  EXPECT_FALSE(still.object().GetChild("btn_click").ActiveSelf());
  EXPECT_FALSE(still.object().GetChild("img_S").ActiveSelf());
  EXPECT_TRUE(still.object().GetChild("text_value").ActiveSelf());
  RwardItem& tappable = Make();
  // The same id and amount as above, so the flag alone accounts for the difference.
  tappable.initData(3, 5, true);
  EXPECT_TRUE(tappable.object().GetChild("btn_click").ActiveSelf());
}

}  // namespace
}  // namespace game
