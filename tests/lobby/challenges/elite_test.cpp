// The elite levels in the real lobby scene against a scripted server: the list groups the elite rows by chapter
// with cells numbered across groups; a header opens with the chapter after its own; a won level shows its mark and
// takes no tap; a detail shows only the gems, genes and keys of a first win; a start is sent once and comes back
// when its request is given up.
#include "lobby/challenges/elite_view.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "../shell/lobby_scene_fixture.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "foundation/state/glabol_data.h"
#include "lobby/challenges/elite_level_info_panel.h"
#include "lobby/challenges/elite_level_item.h"
#include "lobby/challenges/elite_level_title.h"

namespace game {
namespace {

constexpr const char* kElite = "/game/getEliteData";
constexpr const char* kStart = "/game/startGame";

class EliteTest : public testing::LobbySceneTest {
 protected:
  void TearDown() override {
    GlabolData::CurMapKind = GlabolData::CurMapID = 1;
    PlayerData::NowSelectLevel = 1;
    testing::LobbySceneTest::TearDown();
  }
  /// The elite list at chapter `reached`, the server listing levels 301 (won) and 302.
  void Open(int reached) {
    Script(kElite, testing_http::Answer(200, testing::Envelope(R"({"LevelData":[
      {"level":301,"gameResult":1,"survivalTime":0,"box":"[0,0,0]"},
      {"level":302,"gameResult":0,"survivalTime":0,"box":"[0,0,0]"}]})")));
    Load({}, reached);
    engine::scenes::Find("Btn_EliteGame")->Require<engine::ui::Button>().Click();
    Run(1.f);
    ASSERT_TRUE(View().IsActive());
  }
  static EliteView& View() { return *EliteView::Instance(); }
  static EliteLevelItem& Cell(int mapIndex) {
    return View().content->FindDescendant(fmt::format("EliteLevelItem{}", mapIndex))->Require<EliteLevelItem>();
  }
  static std::vector<engine::Ref<EliteLevelTitle>> Titles() {
    return View().content->GetAllInChildren<EliteLevelTitle>();
  }
};

TEST_F(EliteTest, TheListGroupsTheRowsByChapterAndNumbersTheCellsAcrossGroups) {
  Open(7);
  const auto titles = Titles();
  ASSERT_FALSE(titles.empty());
  // The first two groups: chapters 2 and 3, each an elite level and a harder one.
  EXPECT_EQ(titles[0]->tex_Info->GetText().substr(0, 3), "2. ");
  EXPECT_EQ(titles[1]->tex_Info->GetText().substr(0, 3), "3. ");
  struct Expected {
    int mapIndex, orderId, chapter, difficulty;
    const char* picture;
  };
  const Expected cells[] = {{1, 1, 2, 1, "MapIcon/2"}, {2, 2, 2, 2, "MapIcon/2"}, {3, 3, 3, 1, "MapIcon/3"}};
  for (const Expected& e : cells) {
    SCOPED_TRACE(e.mapIndex);
    const EliteLevelItem& cell = Cell(e.mapIndex);
    EXPECT_EQ(cell.OrderId, e.orderId);
    EXPECT_EQ(cell.levelId, e.chapter);
    EXPECT_EQ(cell.Difficulty, e.difficulty);
    EXPECT_EQ(cell.img_LevelIcon->sprite, e.picture);
    EXPECT_EQ(cell.img_DifficultyIcon->sprite, e.difficulty == 1 ? cell.elite : cell.crazy);
  }
}

TEST_F(EliteTest, AHeaderOpensWithTheChapterAfterItsOwn) {
  Open(4);
  const auto titles = Titles();
  ASSERT_GE(titles.size(), 3u);
  EXPECT_EQ(titles[1]->isLock, 1) << "chapter 3's group at chapter 4";
  EXPECT_FALSE(titles[1]->obj_LockBG->ActiveSelf());
  EXPECT_EQ(titles[2]->isLock, 0);
  EXPECT_TRUE(titles[2]->obj_LockBG->ActiveSelf());
  EXPECT_EQ(titles[2]->tex_Info->GetText(), "Unlocks after chapter 4");
}

TEST_F(EliteTest, CellsShowWhetherTheServerListsAndWonThem) {
  Open(7);
  struct Expected {
    int mapIndex;
    bool selectable, got, tip, condition;
  };
  // 301 won, 302 open, 303 not listed.
  const Expected cells[] = {
      {1, false, true, true, false}, {2, true, false, false, false}, {3, false, false, true, true}};
  for (const Expected& e : cells) {
    SCOPED_TRACE(e.mapIndex);
    const EliteLevelItem& cell = Cell(e.mapIndex);
    EXPECT_EQ(cell.btn_Select->IsInteractable(), e.selectable);
    EXPECT_EQ(cell.img_Got->ActiveSelf(), e.got);
    EXPECT_EQ(cell.obj_Tip->ActiveSelf(), e.tip);
    EXPECT_EQ(cell.tex_Condition->object().ActiveSelf(), e.condition);
  }
  EXPECT_EQ(Cell(3).tex_Condition->GetText(), "Unlocks after chapter 3");
}

TEST_F(EliteTest, ACompletionRewardShowsOnlyItsGemsGenesAndKeys) {
  struct Case {
    int orderId;
    int diamond, gene, blackKey;
  };
  // Row 1 pays 30 gems, a gene and a key; row 11, a gold level, pays coins alone.
  const Case cases[] = {{1, 30, 1, 1}, {11, 0, 0, 0}};
  for (const Case& c : cases) {
    const account::Reward reward = EliteLevelInfoPanel::CompletionReward(c.orderId);
    EXPECT_EQ(reward.diamond, c.diamond);
    EXPECT_EQ(reward.gene, c.gene);
    EXPECT_EQ(reward.blackSheepKey, c.blackKey);
    EXPECT_EQ(reward.gold, 0);
  }
}

TEST_F(EliteTest, AStartIsSentOnceAndComesBackWhenGivenUp) {
  Open(7);
  Cell(2).btn_Select->Click();
  Run(1.f);
  EliteLevelInfoPanel& detail = *View().EliteLevelInfoPanel;
  ASSERT_TRUE(detail.IsActive());
  EXPECT_EQ(detail.tex_LevelName->GetText(), "Chapter 2");
  EXPECT_EQ(detail.trans_Reward->ChildCount(), 3);

  Script(kStart, testing_http::Answer(500, "down"));
  detail.btn_Start->Click();
  detail.btn_Start->Click();
  Run(1.f);
  ASSERT_NE(Notice(), nullptr);
  Press(*Notice(), "btn_Exit");
  EXPECT_TRUE(detail.btn_Start->IsInteractable());
  EXPECT_EQ(SentTo(kStart), 1u);

  Unscript();
  detail.btn_Start->Click();
  Run(0.2f);
  detail.btn_Start->Click();
  Run(1.f);
  EXPECT_EQ(SentTo(kStart), 2u) << "one more, for the second press after the notice";
  EXPECT_EQ(GlabolData::CurMapKind, 3);
  EXPECT_EQ(GlabolData::CurMapID, 2);
  EXPECT_EQ(PlayerData::NowSelectLevel, 302);
}

}  // namespace
}  // namespace game
