// The home tab's side buttons in the real lobby scene against a scripted server: the columns size themselves to
// their shown buttons and hide when empty; the activities button shows only with an open activity and its menu
// widens by its entries; the one-time gift opens by itself once per device; the heroes button toasts until the
// heroes tutorial reaches it; a failed mail request keeps its button off until the retry is answered.
#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "foundation/state/player_data.h"
#include "lobby/shell/first_purchase_panel.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "lobby/shell/lobby_view.h"
#include "lobby/shop_tasks/mail/mail_panel.h"
#include "lobby_scene_fixture.h"
#include "platform/preferences/preferences.h"

namespace game {
namespace {

constexpr const char* kMail = "/game/getMailData";
constexpr float kTopInset = 16.f;
constexpr float kButtonHeight = 148.f;

class LobbySideButtonsTest : public testing::LobbySceneTest {
 protected:
  /// Logs in with these unlocked systems and activity flags and loads the lobby at that chapter.
  void LoadWith(std::vector<int> systems, int noviceSignIn = 0, int novice7Task = 0, int reached = 1) {
    account::LoginData login;
    auto& body = login.body.emplace();
    body.gameData.emplace().systemUnlock = std::move(systems);
    body.user.emplace() = {.id = 77, .noviceSignIn = noviceSignIn, .novice7Task = novice7Task};
    Account().LoginData = std::move(login);
    PlayerData::LockLevelCount = reached;
    PlayerData::NowSelectLevel = 1;
    PlayerData::Energy = 30;
    engine::SceneTree::Get().LoadNow("Lobby");
    Run(1.f);
  }
  static engine::Object& Column(bool left) { return left ? *Home().BtnLiftBG : *Home().BtnRightBG; }
  static bool Shown(const engine::Ref<engine::ui::Button>& button) { return button->object().ActiveSelf(); }
  /// Shows the home tab again, as the tab bar does after another view.
  static void ShowHomeAgain() {
    Lobby().OpenView(ViewType::Shop);
    Lobby().OpenView(ViewType::Battle);
  }
};

TEST_F(LobbySideButtonsTest, ColumnsShowTheButtonsOfTheOpenSystemsAndSizeToThem) {
  struct Case {
    std::vector<int> systems;
    int leftShown, rightShown;
  };
  // Patrol 4, sign-in 5, daily deals 16, month cards 17; "more" is always in the left column.
  const Case cases[] = {{{}, 1, 0}, {{4, 5}, 3, 0}, {{16}, 1, 1}, {{4, 16, 17}, 2, 2}};
  for (const Case& c : cases) {
    LoadWith(c.systems);
    for (const bool left : {true, false}) {
      engine::Object& column = Column(left);
      const int shown = left ? c.leftShown : c.rightShown;
      SCOPED_TRACE(::testing::Message() << "systems " << c.systems.size() << (left ? " left" : " right"));
      EXPECT_EQ(column.ActiveSelf(), shown > 0) << "an empty column hides";
      if (shown == 0) continue;
      // The top inset counts for every child, shown or not.
      const float height =
          static_cast<float>(shown) * (kButtonHeight + 30.f) + kTopInset * static_cast<float>(column.ChildCount());
      EXPECT_FLOAT_EQ(column.transform().Size().y, height);
    }
  }
  // A refit after the gift's button shows.
  Home().Btn_FirstPurchase->SetActive(true);
  Home().RefreShBtnBG(Home().BtnRightBG);
  EXPECT_FLOAT_EQ(Column(false).transform().Size().y, 3.f * (kButtonHeight + 30.f) + 3.f * kTopInset);
}

TEST_F(LobbySideButtonsTest, TheActivitiesButtonNeedsAnOpenActivityAndItsMenuWidensByItsEntries) {
  LoadWith({});
  EXPECT_FALSE(Shown(Home().Btn_Active)) << "no activity is open";

  LoadWith({}, 0, 1);
  ASSERT_TRUE(Shown(Home().Btn_Active));
  engine::Object& menu = Home().Btn_Active->object().Child(0);
  Home().Btn_Active->Click();
  EXPECT_FALSE(Home().Btn_Active->IsInteractable()) << "off until the menu has opened";
  Run(1.f);
  EXPECT_TRUE(Home().ActiveMenuOpen());
  EXPECT_FLOAT_EQ(menu.transform().Size().x, 200.f);
  EXPECT_TRUE(Shown(Home().Btn_NoviceTask));
  EXPECT_FLOAT_EQ(Home().Btn_NoviceTask->object().Require<engine::ui::CanvasGroup>().alpha, 1.f);
  EXPECT_FALSE(Shown(Home().Btn_Rookie)) << "the novice sign-in is not open";
  EXPECT_TRUE(Home().Btn_Active->IsInteractable());

  Home().Btn_ActiveMask->Click();
  Run(1.f);
  EXPECT_FALSE(Home().ActiveMenuOpen());
  EXPECT_FALSE(menu.ActiveSelf());
  EXPECT_FLOAT_EQ(menu.transform().Size().x, 0.f);
}

TEST_F(LobbySideButtonsTest, TheGiftOpensByItselfOncePerDevice) {
  for (const char* guide : {"guide_shop", "guide_equipment", "guide_character"}) PlayerData::NoviceGuide[guide] = 1;
  PlayerData::IsFirstOpenFirstPurchase() = 0;
  LoadWith({}, 0, 0, 2);
  FirstPurchasePanel& gift = *Lobby().FirstPurchasePanel;
  ASSERT_TRUE(gift.IsActive());
  EXPECT_EQ(platform::preferences::GetInt("IsFirstOpenFirstPurchase"), 1);
  gift.ClosePanel();
  ShowHomeAgain();
  Run(0.5f);
  EXPECT_FALSE(gift.IsActive()) << "shown once";

  // Another device state: the same account at chapter 3 never opens it.
  PlayerData::IsFirstOpenFirstPurchase() = 0;
  LoadWith({}, 0, 0, 3);
  EXPECT_FALSE(Lobby().FirstPurchasePanel->IsActive());
  for (const char* guide : {"guide_shop", "guide_equipment", "guide_character"}) PlayerData::NoviceGuide[guide] = 0;
}

TEST_F(LobbySideButtonsTest, TheHeroesButtonToastsUntilTheHeroesTutorialReachesIt) {
  struct Case {
    int preference;
    int done;
    bool opens;
  };
  const Case cases[] = {{0, 0, false}, {1, 0, false}, {2, 0, true}, {0, 1, true}};
  LoadWith({});
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "preference " << c.preference << " done " << c.done);
    platform::preferences::SetInt("guide_character", c.preference);
    PlayerData::NoviceGuide["guide_character"] = c.done;
    Lobby().OpenView(ViewType::Battle);
    Lobby().CloseUnLockTip();
    Home().Btn_GoRole->Click();
    EXPECT_EQ(Lobby().ShownView() == ViewType::Role, c.opens);
    EXPECT_EQ(Lobby().SystemLockTip->ActiveSelf(), !c.opens);
  }
  PlayerData::NoviceGuide["guide_character"] = 0;
}

TEST_F(LobbySideButtonsTest, AFailedMailRequestKeepsTheButtonOffUntilTheRetryIsAnswered) {
  LoadWith({});
  Script(kMail, testing_http::Answer(500, "down"));
  engine::ui::Button& mail = *Home().Btn_Email;
  mail.Click();
  mail.Click();
  Settle();
  ASSERT_NE(Notice(), nullptr);
  EXPECT_EQ(SentTo(kMail), 1u) << "the second press found the first pending";
  EXPECT_FALSE(mail.interactable);
  EXPECT_FALSE(Lobby().MailPanel->IsActive());

  Unscript();
  Press(*Notice(), "btn_Retry");
  EXPECT_FALSE(mail.interactable) << "the retry belongs to the same press";
  Settle();
  EXPECT_EQ(SentTo(kMail), 2u);
  EXPECT_TRUE(Lobby().MailPanel->IsActive());
  EXPECT_TRUE(mail.interactable);
}

}  // namespace
}  // namespace game
