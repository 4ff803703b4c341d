// The box opening and the new-hero show in the real lobby scene: a box's contents pop in one by one or as one
// block by the kind of box and the number of items; a skip shows the rest at once and skips the heroes; the close
// button comes only when all is shown; new heroes are shown last first, each until its own OK; the caller's close
// action runs at every later close; the chests of a lobby load are opened as one box that the start-up waits for;
// a box and a notice have sounds of their own, not the button's press.
#include "lobby/shell/open_box_panel.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/skeleton.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "foundation/services/sound/sfx.h"
#include "foundation/tables/Template/static_sfx_table.h"
#include "lobby/shell/char_show_panel.h"
#include "lobby/shell/loading_panel.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby/shell/role_skeleton_ani.h"
#include "lobby/shell/top_info.h"
#include "lobby_scene_fixture.h"

namespace game {
namespace {

using testing::Level;

account::Backpack Hero(int id, const char* charId) {
  return {.id = id, .itemId = charId, .type = account::kBackpackHero, .subtype = 1, .quality = 30, .lv = 1};
}

account::Backpack Gear(int id) {
  return {.id = id, .itemId = "G201", .type = account::kBackpackEquipment, .subtype = 2, .quality = 20, .lv = 1};
}

class OpenBoxPanelTest : public testing::LobbySceneTest {
 protected:
  static OpenBoxPanel& Box() { return *Lobby().OpenBoxPanel; }
  static CharShowPanel& Show() { return *Lobby().CharShowPanel; }
  static engine::Object& Items() { return Box().object().GetChild("rewardItemTrans"); }
  static bool Closable() { return Box().button_close->IsActive(); }
  /// Items on screen: the container and the item both shown.
  static int Shown() {
    if (!Items().ActiveSelf()) return 0;
    int shown = 0;
    for (const auto& item : Items().Children()) shown += item->ActiveSelf();
    return shown;
  }
};

TEST_F(OpenBoxPanelTest, ContentsPopInOneByOneOrAsOneBlockByBoxAndCount) {
  Load({});
  struct Case {
    const char* what;
    std::function<void()> open;
    int items;
    bool oneByOne;
  };
  const std::vector<Case> cases = {
      {"one reward icon", [] { Box().OpenPanel(account::Reward{.gold = 40}); }, 1, false},
      {"two reward icons", [] { Box().OpenPanel(account::Reward{.gold = 40, .diamond = 3}); }, 2, true},
      {"three cards from box 1",
       [] {
         Box().OpenPanel(1, {Gear(1), Gear(2), Gear(3)});
       },
       3, false},
      {"one card from box 3", [] { Box().OpenPanel(3, {Gear(4)}); }, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.open();
    ASSERT_EQ(Items().ChildCount(), c.items);
    EXPECT_FALSE(Lobby().TopInfos->IsActive()) << "the bars make way";
    Seconds(0.65f);
    EXPECT_EQ(Shown(), 0) << "the box bursts first";
    EXPECT_FALSE(Box().rewardPanelBG->ActiveSelf());
    if (c.oneByOne) {
      Seconds(0.4f);  // 0.7 s + 0.3 s: the first item
      EXPECT_EQ(Shown(), 1);
      EXPECT_FALSE(Closable());
      Seconds(0.15f * static_cast<float>(c.items) + 0.05f);
    } else {
      Seconds(0.28f);  // 0.75 s + 0.15 s: all of them at once, still settling
      EXPECT_EQ(Shown(), c.items);
      EXPECT_FALSE(Closable());
      Seconds(0.15f);
    }
    EXPECT_EQ(Shown(), c.items);
    EXPECT_FLOAT_EQ(Items().transform().LocalScale().x, 1.f);
    ASSERT_TRUE(Closable());
    EXPECT_TRUE(Box().tip->ActiveSelf());
    Box().button_close->Click();
    EXPECT_FALSE(Box().IsActive());
    EXPECT_TRUE(Lobby().TopInfos->IsActive());
    Frames(1);
    EXPECT_EQ(Items().ChildCount(), 0) << "the items leave with the panel";
  }
}

TEST_F(OpenBoxPanelTest, ASkipShowsTheRestAtOnceAndSkipsTheNewHeroes) {
  Load({});
  Box().OpenPanel(3, {Gear(1), Gear(2), Gear(3), Gear(4), Hero(5, "C003")});
  EXPECT_EQ(Box().RoleNames(), std::vector<std::string>{"C003"});
  Seconds(1.05f);
  ASSERT_TRUE(Box().button_skip->IsActive());
  EXPECT_EQ(Shown(), 1);
  Box().button_skip->Click();
  EXPECT_FALSE(Box().button_skip->IsActive());
  Seconds(0.2f);
  EXPECT_EQ(Shown(), 5);
  for (const auto& item : Items().Children()) EXPECT_FLOAT_EQ(item->transform().LocalScale().x, 1.f);
  EXPECT_TRUE(Closable());
  Seconds(1.f);
  EXPECT_FALSE(Show().IsActive()) << "the skip cut the last item's pop-in, and the hero show with it";
}

TEST_F(OpenBoxPanelTest, NewHeroesAreShownLastFirstEachUntilItsOwnOkThenTheCloseRunsEveryTime) {
  Load({});
  int closes = 0;
  Box().OpenPanel(3, {Hero(1, "C005"), Gear(2), Hero(3, "C009")});
  Box().AcClose = engine::Action::Unowned([&] { ++closes; });
  EXPECT_TRUE(Items().Child(2).GetChild("fx_S").ActiveSelf()) << "a special hero's card glows";
  Seconds(1.5f);
  ASSERT_TRUE(Show().IsActive());
  EXPECT_EQ(Show().Shown(), "C009") << "the last hero of the contents comes first";
  EXPECT_TRUE(Box().IsShowRole);
  Seconds(2.f);
  EXPECT_EQ(Show().Shown(), "C009") << "each waits for its own OK";
  Show().btn_Close->Click();
  Frames(2);
  EXPECT_EQ(Show().Shown(), "C005");
  Show().btn_Close->Click();
  Frames(2);
  EXPECT_FALSE(Show().IsActive());
  EXPECT_FALSE(Box().IsShowRole);
  ASSERT_TRUE(Closable());
  Box().button_close->Click();
  EXPECT_EQ(closes, 1);

  // Set once, it runs at every later close too; and a new opening cannot be closed before its contents are in.
  Box().OpenPanel(account::Reward{.gold = 10});
  EXPECT_FALSE(Closable());
  Seconds(1.1f);
  Box().button_close->Click();
  EXPECT_EQ(closes, 2);
}

TEST_F(OpenBoxPanelTest, AHeroWithARigPlaysItsEntranceAndOneWithoutStandsAsItsPortrait) {
  Load({});
  for (int hero = 1; hero <= 14; ++hero) {
    const std::string id = fmt::format("C{:03}", hero);
    SCOPED_TRACE(id);
    Show().OpenPanel(id);
    engine::Object& figure = Show().rolesShownTra->GetChild(id);
    EXPECT_EQ(figure.Require<engine::animation::Skeleton>().rig, RoleSkeletonAni::RigOf(id));
    EXPECT_EQ(figure.GetChild("Portrait").ActiveSelf(), RoleSkeletonAni::RigOf(id).empty());
    EXPECT_EQ(Show().Shown(), id) << "one hero at a time";
    Seconds(0.2f);
  }

  ASSERT_FALSE(RoleSkeletonAni::RigOf("C005").empty());
  Show().OpenPanel("C005");
  auto& skeleton = Show().rolesShownTra->GetChild("C005").Require<engine::animation::Skeleton>();
  Seconds(0.2f);
  EXPECT_EQ(skeleton.CurrentAnimation(0), RoleSkeletonAni::kShow);
  Seconds(1.f);
  EXPECT_EQ(skeleton.CurrentAnimation(0), RoleSkeletonAni::kIdle) << "it settles into its loop";
}

TEST_F(OpenBoxPanelTest, TheChestsOfALobbyLoadOpenAsOneBoxThatTheStartUpWaitsFor) {
  Load({Level(1, "[1,1,0]", 400)});
  EXPECT_EQ(SentTo("/game/receiveLevelAward"), 2u);
  ASSERT_TRUE(Box().IsActive());
  EXPECT_EQ(Box().Type(), OpenBoxPanel::kReceived);
  EXPECT_EQ(Items().ChildCount(), 1) << "both chests' coins in one icon";
  EXPECT_FALSE(Home().StartUpDone());
  EXPECT_FALSE(Lobby().LoadingPanel->object().ActiveSelf()) << "the overlay does not cover the box";
  Run(1.f);
  Box().button_close->Click();
  Run(0.5f);
  EXPECT_TRUE(Home().StartUpDone());
  EXPECT_TRUE(Lobby().LobbyView->IsActive());
}

TEST_F(OpenBoxPanelTest, ABoxANoticeAndARewardSoundLikeThemselvesNotLikeAPress) {
  const std::string press = Template::static_sfx_table::Tables[Sfx::kButtonPress].SfxId;
  for (const int id : {Sfx::kBoxOpen, Sfx::kUnlockNotice, Sfx::kRewardReveal}) {
    EXPECT_NE(Template::static_sfx_table::Tables[id].SfxId, press) << "sound " << id;
  }
}

}  // namespace
}  // namespace game
