// The press pattern against a scripted server: the button is off while its request waits and back on after an
// answer, a closed notice, a failure without a notice or an unpaid video; a second press sends nothing; a held
// wait stays off; steps chain.
#include "lobby/shell/lobby_request.h"

#include <gtest/gtest.h>

#include "../../net/account/account_fixture.h"
#include "engine/ui/button.h"
#include "foundation/services/ads/desktop_ads.h"
#include "foundation/state/player_data.h"

namespace game {
namespace {

using net::http::HttpApi;
using testing::AccountTest;

// Path whose answer the notice test scripts to fail; it has to be the one BuyGold posts to, or
// that press would succeed and raise no notice.
constexpr const char* kGold = "/game/purchaseGold";

class LobbyRequestTest : public AccountTest {
 protected:
  void SetUp() override {
    AccountTest::SetUp();
    engine::Object& object = engine::Object::Create("Btn", canvas);
    button = &object.Add<engine::ui::Button>();
    request = std::make_unique<LobbyRequest>();
  }
  void TearDown() override {
    // Goes before the base teardown, the reverse of SetUp, because the request is bound to a
    // button on the base fixture's canvas.
    request.reset();
    AccountTest::TearDown();
  }
  /// Binds a press that buys coins and counts the answers it sees.
  void BindBuy() {
    // Counts runs of the handler, not clicks: a click on a switched-off button leaves `presses` as
    // it was.
    request->Bind(button, [this] {
      ++presses;
      request->Send(
          HttpApi::purchaseGold, [](engine::Action done) { Account().BuyGold(1, "4", std::move(done)); },
          [this] { ++answers; });
    });
  }
  // Counts requests to every path, so a total of 0 or 1 also rules out stray traffic.
  std::size_t Sent() const { return server->Requests().size(); }

  engine::ui::Button* button = nullptr;
  std::unique_ptr<LobbyRequest> request;
  int presses = 0;
  int answers = 0;
};

TEST_F(LobbyRequestTest, TheButtonIsOffWhileItsRequestWaitsAndASecondPressSendsNothing) {
  BindBuy();
  button->Click();
  EXPECT_FALSE(button->interactable);
  button->Click();
  EXPECT_EQ(presses, 1);
  // Until this call the answer is still outstanding, which is what keeps the button off for the
  // second click.
  Settle();
  EXPECT_EQ(Sent(), 1u);
  EXPECT_EQ(answers, 1);
  EXPECT_TRUE(button->interactable);
  EXPECT_FALSE(request->Pending());
  button->Click();
  Settle();
  EXPECT_EQ(answers, 2) << "pressable again after the answer";
}

TEST_F(LobbyRequestTest, AClosedNoticeGivesTheButtonBackAndARetryKeepsItOff) {
  BindBuy();
  int abandoned = 0;
  request->onAbandoned = [&] { ++abandoned; };
  // Scripted once, yet a notice is expected both after the first try and after the retry.
  Script(kGold, testing_http::Answer(500, "down"));
  button->Click();
  Settle();
  ServerTipPanel* notice = Notice();
  ASSERT_NE(notice, nullptr);
  EXPECT_FALSE(button->interactable) << "the notice's retry still belongs to this press";
  Press(*notice, "btn_Retry");
  Settle();
  // Looked up afresh, so the test doesn't depend on the first panel outliving its retry.
  ASSERT_NE(Notice(), nullptr);
  EXPECT_FALSE(button->interactable);
  Press(*Notice(), "btn_Exit");
  EXPECT_TRUE(button->interactable);
  // Two failures but one press: the retry reports nothing, and only closing the notice counts as
  // abandoning, with no answer seen.
  EXPECT_EQ(abandoned, 1);
  EXPECT_EQ(answers, 0);
}

TEST_F(LobbyRequestTest, ARequestThatFailsWithoutANoticeGivesTheButtonBack) {
  Script("/game/recoverEnergy", testing_http::Answer(500, "down"));
  request->Bind(button, [this] {
    // No answer callback is passed, so the button's return can't depend on one.
    request->Send(HttpApi::recoverEnergy, [](engine::Action done) { Account().RecoverEnergy(std::move(done)); });
  });
  button->Click();
  Settle();
  EXPECT_EQ(Notice(), nullptr);
  EXPECT_TRUE(button->interactable);
}

TEST_F(LobbyRequestTest, AnUnpaidVideoGivesTheButtonBackAndAPaidOneChainsItsRequest) {
  // Stays on for the whole test, so the second press can get past the video only through the card.
  DesktopAds::Settings::failLoad = true;
  request->Bind(button, [this] {
    request->Video(6, [this] {
      request->Send(
          HttpApi::purchaseEnergy, [](engine::Action done) { Account().purchaseEnergy(2, std::move(done)); },
          [this] { ++answers; });
    });
  });
  button->Click();
  // Checked without settling: the failed video hands the button back within the click, and the
  // inner Send never runs.
  EXPECT_TRUE(button->interactable);
  EXPECT_EQ(Sent(), 0u);

  PlayerData::MonthCardPro = 1;  // the ad-free card pays at once
  button->Click();
  EXPECT_FALSE(button->interactable) << "waits for the request the video paid for";
  Settle();
  EXPECT_EQ(answers, 1);
  EXPECT_TRUE(button->interactable);
}

TEST_F(LobbyRequestTest, AHeldWaitStaysOffAndAPressThatSendsNothingEndsAtOnce) {
  request->Bind(button, [this] {
    // Hold runs inside the answer callback, keeping the wait open past the point where an answer
    // would give the button back; only End closes it.
    request->Send(
        HttpApi::purchaseGold, [](engine::Action done) { Account().BuyGold(1, "4", std::move(done)); },
        [this] { request->Hold(); });
  });
  button->Click();
  Settle();
  EXPECT_FALSE(button->interactable);
  EXPECT_TRUE(request->Pending());
  request->End();
  EXPECT_TRUE(button->interactable);

  LobbyRequest toast;
  engine::ui::Button& other = engine::Object::Create("Other", canvas).Add<engine::ui::Button>();
  int shown = 0;
  // This handler starts no request, so each click ends its own press and the second one gets
  // through: `shown` reaches 2 without settling.
  toast.Bind(&other, [&] { ++shown; });
  other.Click();
  other.Click();
  EXPECT_EQ(shown, 2);
  EXPECT_TRUE(other.interactable);
}

}  // namespace
}  // namespace game
