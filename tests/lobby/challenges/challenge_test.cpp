// The home tab's entries and the gold challenge in the real lobby scene against a scripted server: an entry toasts
// until its chapter is passed, gives its button back after a closed notice and opens its screen on the answer; the
// level panel opens the levels the server lists; with no chance left nothing is sent; a sweep lowers both counters
// at once; a start is sent once however often it is tapped and spends its chance only when the iris has closed.
#include "lobby/challenges/challenge_panel.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "../shell/lobby_scene_fixture.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "foundation/state/glabol_data.h"
#include "lobby/challenges/challenge_view.h"
#include "lobby/shell/down_btns.h"
#include "lobby/shell/reward_on_lobby_panel.h"
#include "lobby/shell/top_info.h"

namespace game {
namespace {

constexpr const char* kChallenge = "/game/getChallengeData";
constexpr const char* kElite = "/game/getEliteData";
constexpr const char* kSweep = "/game/sweepGoldLevel";
constexpr const char* kStart = "/game/startGame";
/// Past chapter 6, where both challenges open.
constexpr int kBothOpen = 7;

class ChallengeTest : public testing::LobbySceneTest {
 protected:
  void TearDown() override {
    GlabolData::CurMapKind = GlabolData::CurMapID = 1;
    PlayerData::NowSelectLevel = 1;
    testing::LobbySceneTest::TearDown();
  }
  /// The challenge's state as the server gives it: chances left, and whether each open level is won.
  void ScriptChallenge(int chances, std::vector<int> won) {
    std::string levels;
    for (std::size_t i = 0; i < won.size(); ++i) {
      levels += fmt::format("{}{{\"level\":{},\"gameResult\":{},\"survivalTime\":0,\"box\":\"[0,0,0]\"}}",
                            i == 0 ? "" : ",", 201 + i, won[i]);
    }
    Script(kChallenge, testing_http::Answer(200, testing::Envelope(fmt::format(R"({{"goldLevel":{},"LevelData":[{}]}})",
                                                                               chances, levels))));
  }
  static engine::ui::Button& ButtonNamed(const char* name) {
    return engine::scenes::Find(name)->Require<engine::ui::Button>();
  }
  /// The home tab's gold entry, then the view's button: the level panel is up.
  void OpenPanel() {
    Load({}, kBothOpen);
    ButtonNamed("Btn_ChallengeGame").Click();
    Run(1.f);
    ASSERT_TRUE(View().IsActive());
    View().btn_challenge->Click();
    Run(1.f);
    ASSERT_TRUE(Panel().IsActive());
  }
  static ChallengeView& View() { return *ChallengeView::Instance(); }
  static ChallengePanel& Panel() { return *View().ChallengePanel; }
  static engine::ui::Button& StartOf(int n) { return *Panel().btn_challenge[static_cast<std::size_t>(n - 1)]; }
  static engine::ui::Button& SweepOf(int n) { return *Panel().btn_sweep[static_cast<std::size_t>(n - 1)]; }
  static std::string Toast() {
    engine::Object& tip = *Lobby().SystemLockTip;
    return tip.ActiveSelf() ? tip.Child(0).Require<engine::ui::Text>().GetText() : "";
  }
};

TEST_F(ChallengeTest, AnEntryToastsUntilItsChapterIsPassedAndGivesItsButtonBackAfterAClosedNotice) {
  struct Case {
    const char* button;
    const char* path;
    ViewType view;
    bool topBarHidden;
  };
  const Case cases[] = {{"Btn_ChallengeGame", kChallenge, ViewType::Challenge, false},
                        {"Btn_EliteGame", kElite, ViewType::Elite, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    Unscript();
    Load({}, 1);
    ButtonNamed(c.button).Click();
    Run(1.f);
    EXPECT_EQ(SentTo(c.path), 0u) << "not open at chapter 1";
    EXPECT_NE(Toast(), "");
    EXPECT_TRUE(ButtonNamed(c.button).IsInteractable());

    Load({}, kBothOpen);
    Script(c.path, testing_http::Answer(500, "down"));
    ButtonNamed(c.button).Click();
    Run(1.f);
    ASSERT_NE(Notice(), nullptr);
    EXPECT_FALSE(ButtonNamed(c.button).IsInteractable());
    Press(*Notice(), "btn_Exit");
    EXPECT_TRUE(ButtonNamed(c.button).IsInteractable()) << "the abandoned fetch gives the button back";

    Unscript();
    ButtonNamed(c.button).Click();
    Run(1.f);
    EXPECT_EQ(Lobby().ShownView(), c.view);
    EXPECT_FALSE(Lobby().DownBtns->IsActive());
    EXPECT_EQ(!Lobby().TopInfos->IsActive(), c.topBarHidden);
  }
}

TEST_F(ChallengeTest, ThePanelOpensTheListedLevelsAndSweepsOnlyTheWonOnes) {
  ScriptChallenge(3, {1, 0});
  OpenPanel();
  struct Expected {
    bool start, sweep, lock;
  };
  const Expected levels[] = {{true, true, false}, {true, false, false}, {false, false, true}};
  for (int n = 1; n <= ChallengePanel::kLevels; ++n) {
    SCOPED_TRACE(n);
    const Expected& e = levels[n - 1];
    EXPECT_EQ(StartOf(n).object().ActiveSelf(), e.start);
    EXPECT_EQ(SweepOf(n).object().ActiveSelf(), e.sweep);
    EXPECT_EQ(Panel().lockIcon[static_cast<std::size_t>(n - 1)]->ActiveSelf(), e.lock);
    EXPECT_EQ(Panel().levelMaterial[static_cast<std::size_t>(n - 1)]->material == engine::render::Material::Grey,
              e.lock);
  }
}

TEST_F(ChallengeTest, WithNoChanceLeftTheCounterIsRedAndNoPressSendsAnything) {
  ScriptChallenge(0, {1});
  OpenPanel();
  EXPECT_EQ(Panel().tex_chance->GetText(), "0");
  EXPECT_GT(Panel().tex_chance->color.r, Panel().tex_chance->color.g);
  for (engine::ui::Button* button : {&StartOf(1), &SweepOf(1)}) {
    button->Click();
    Run(1.f);
    EXPECT_EQ(Toast(), "No tries left today");
    EXPECT_TRUE(button->IsInteractable());
  }
  EXPECT_EQ(SentTo(kStart) + SentTo(kSweep), 0u);
}

TEST_F(ChallengeTest, ASweepPaysAtOnceAndLowersBothCounters) {
  ScriptChallenge(2, {1});
  OpenPanel();
  Script(kSweep, testing_http::Answer(200, testing::Envelope(R"({"reward":{"gold":5000}})")));
  SweepOf(1).Click();
  Run(1.f);
  EXPECT_EQ(SentTo(kSweep), 1u);
  EXPECT_EQ(Panel().tex_chance->GetText(), "1");
  EXPECT_EQ(View().tex_chance->GetText(), "1");
  EXPECT_TRUE(Lobby().RewardOnLobbyPanel->IsActive());
  EXPECT_TRUE(SweepOf(1).IsInteractable());
}

TEST_F(ChallengeTest, AStartIsSentOnceAndSpendsItsChanceWhenTheIrisHasClosed) {
  ScriptChallenge(2, {1, 1});
  OpenPanel();
  StartOf(2).Click();
  // The press feedback, then the answer: the iris is closing, and the button stays off.
  Seconds(0.2f);
  Settle();
  Frames(2);
  EXPECT_EQ(SentTo(kStart), 1u);
  EXPECT_EQ(ChallengeView::ChancesLeft(), 2) << "not before the iris has closed";
  StartOf(2).Click();
  EXPECT_FALSE(StartOf(2).IsInteractable());
  Run(1.f);
  EXPECT_EQ(SentTo(kStart), 1u);
  EXPECT_EQ(ChallengeView::ChancesLeft(), 1);
  EXPECT_EQ(GlabolData::CurMapKind, 2);
  EXPECT_EQ(GlabolData::CurMapID, 2);
  EXPECT_EQ(PlayerData::NowSelectLevel, 202);
}

TEST_F(ChallengeTest, AStartGivenUpAtItsNoticeGivesTheButtonBack) {
  ScriptChallenge(2, {1, 1});
  OpenPanel();
  Script(kStart, testing_http::Answer(500, "down"));
  StartOf(2).Click();
  Run(1.f);
  ASSERT_NE(Notice(), nullptr);
  EXPECT_FALSE(StartOf(2).IsInteractable());
  Press(*Notice(), "btn_Exit");
  EXPECT_TRUE(StartOf(2).IsInteractable());
  EXPECT_EQ(ChallengeView::ChancesLeft(), 2);
}

}  // namespace
}  // namespace game
