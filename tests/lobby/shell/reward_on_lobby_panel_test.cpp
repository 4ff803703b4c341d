// The reward pop-up and the flying icons in the real lobby scene: icons pop in one by one in rows of five, a
// first press skips and a second closes, the caller hears of the close once, and only coins, gems and experience
// fly, 20 of each, to their counters, whose actions of flights started together run once.
#include "lobby/shell/reward_on_lobby_panel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby/shell/uifx_item_flock.h"
#include "lobby_scene_fixture.h"

namespace game {
namespace {

class RewardOnLobbyPanelTest : public testing::LobbySceneTest {
 protected:
  void SetUp() override {
    LobbySceneTest::SetUp();
    Load({});
  }
  static RewardOnLobbyPanel& Panel() { return *Lobby().RewardOnLobbyPanel; }
  static UIFX_ItemFlock& Flock() { return *Lobby().UIFX_ItemFlock; }
  static engine::Object& Grid() { return Panel().object().GetChild("Body/Root1/BG/Root"); }
  static int Shown(const engine::Object& grid) {
    int shown = 0;
    for (const auto& icon : grid.Children()) shown += icon->ActiveSelf();
    return shown;
  }
  /// Seven icons: coins, gems, energy, genes, a white key, a black key and a hero.
  static account::Reward SevenIcons() {
    return {.gold = 100,
            .diamond = 5,
            .energy = 3,
            .gene = 2,
            .whiteSheepKey = 1,
            .blackSheepKey = 1,
            .backpack = std::vector<account::Backpack>{{.id = 9, .itemId = "1001", .type = account::kBackpackHero}}};
  }
};

TEST_F(RewardOnLobbyPanelTest, IconsPopInRowByRowAndAPressSkipsBeforeASecondCloses) {
  int closed = 0;
  Panel().OpenPanel(SevenIcons(), engine::Action::Unowned([&] { ++closed; }));
  EXPECT_TRUE(Lobby().HasPanelActive()) << "the start-up's notices wait behind it";
  ASSERT_EQ(Grid().ChildCount(), 7);
  EXPECT_FLOAT_EQ(Grid().transform().Size().y, 2 * RewardOnLobbyPanel::kRowHeight + 2 * 10.f + 22.f)
      << "seven icons take two rows of five";

  Seconds(0.1f);
  EXPECT_EQ(Shown(Grid()), 0) << "all wait for the first 0.2 s";
  Seconds(0.25f);
  EXPECT_EQ(Shown(Grid()), 2);
  Seconds(0.5f);  // the entrance has ended and the close button is on
  ASSERT_TRUE(Panel().Btn_close->IsInteractable());
  Panel().Btn_close->Click();
  Seconds(0.2f);  // the sequence's next step
  EXPECT_TRUE(Panel().IsActive()) << "the first press only skips";
  EXPECT_TRUE(Panel().Finished());
  EXPECT_EQ(Shown(Grid()), 7);
  for (const auto& icon : Grid().Children()) EXPECT_FLOAT_EQ(icon->transform().LocalScale().x, 1.f);
  EXPECT_EQ(closed, 0);

  Panel().Btn_close->Click();
  EXPECT_FALSE(Panel().IsActive());
  EXPECT_EQ(closed, 1);
  Frames(1);
  EXPECT_EQ(Grid().ChildCount(), 0) << "icons leave with the pop-up";
  EXPECT_EQ(Flock().Active().size(), 2u * UIFX_ItemFlock::kIcons) << "coins and gems; energy never flies";
}

TEST_F(RewardOnLobbyPanelTest, OnlyCoinsGemsAndExperienceFlyAndItemListsFlyOnlyCoins) {
  struct Case {
    account::Reward reward;
    bool coin, gem, xp;
  };
  const Case cases[] = {
      {{.gold = 1, .diamond = 1, .exp = 1}, true, true, true},
      {{.energy = 5, .resurrection = 1, .gene = 3, .whiteSheepKey = 2}, false, false, false},
      {{.exp = 40}, false, false, true},
  };
  for (const Case& c : cases) {
    Panel().OpenPanel(c.reward);
    EXPECT_EQ(Panel().FliesCoins(), c.coin);
    EXPECT_EQ(Panel().FliesGems(), c.gem);
    EXPECT_EQ(Panel().FliesExp(), c.xp);
  }
  const std::vector<account::Backpack> items{{.type = account::kBackpackEquipment}};
  Panel().OpenPanel(items, 50, {});
  EXPECT_TRUE(Panel().FliesCoins());
  EXPECT_FALSE(Panel().FliesGems());
  Panel().OpenPanel(items, 0, {});
  EXPECT_FALSE(Panel().FliesCoins());
}

TEST_F(RewardOnLobbyPanelTest, AnEmptyRewardFinishesAfterTheFirstWaitAndAPressThenCloses) {
  int closed = 0;
  Panel().OpenPanel(account::Reward{}, engine::Action::Unowned([&] { ++closed; }));
  Seconds(0.6f);
  EXPECT_TRUE(Panel().Finished());
  Panel().Btn_close->Click();
  EXPECT_FALSE(Panel().IsActive());
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(Flock().Active().empty());
}

TEST_F(RewardOnLobbyPanelTest, AGuideRewardPausesTheLobbysInputOnTheFirstPressOnly) {
  Panel().OpenPanel(account::Reward{.gold = 10}, 1, {});
  Seconds(0.6f);
  Panel().Btn_close->Click();
  EXPECT_FALSE(Lobby().EventSystem->ActiveSelf());
  Seconds(1.4f);
  EXPECT_TRUE(Lobby().EventSystem->ActiveSelf());
  Panel().Btn_close->Click();
  EXPECT_TRUE(Lobby().EventSystem->ActiveSelf()) << "the guide flag went with the first press";
}

TEST_F(RewardOnLobbyPanelTest, FlightsLandOnTheirCounterAndTheirActionsRunOnceTogether) {
  int landed = 0;
  const engine::Vec2 end{300.f, 800.f};
  Flock().SpawnItem1Flock(3, {}, end, UIFX_ItemFlock::kCoin, engine::Action::Unowned([&] { ++landed; }));
  Flock().SpawnItem1Flock(3, {}, end, UIFX_ItemFlock::kGem, engine::Action::Unowned([&] { ++landed; }));
  ASSERT_EQ(Flock().Active().size(), 6u);
  Seconds(0.4f);
  EXPECT_EQ(landed, 0);
  Seconds(0.2f);
  EXPECT_EQ(landed, 2) << "the first timer ran both";
  // Just before the slowest icon expires every icon is on its way to the counter.
  std::vector<engine::Ref<engine::Object>> icons;
  for (const auto& item : Flock().Active()) icons.push_back(item.GO);
  const float longest = (Flock().anim1Duration + Flock().anim2Duration) / Flock().randomTimeScale.x;
  Seconds(longest + 0.1f);
  EXPECT_TRUE(Flock().Active().empty());
  for (const auto& icon : icons) EXPECT_FALSE(icon) << "landed icons are gone";
  EXPECT_EQ(landed, 2);
}

TEST(UIFX_ItemFlockPoint, RandomCirclePointsStayInTheUnitDisc) {
  for (int i = 0; i < 200; ++i) {
    const engine::Vec2 point = UIFX_ItemFlock::GetRandomCirclePoint();
    EXPECT_LE(std::sqrt(point.x * point.x + point.y * point.y), 1.f);
  }
}

}  // namespace
}  // namespace game
