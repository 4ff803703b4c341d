// Guide steps come only in order and only while unfinished; the mask's hole closes in on its target and lets touches
// through there alone.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"
#include "foundation/services/guide/guide_manager.h"
#include "foundation/services/guide/guide_mask.h"
#include "foundation/tables/Template/static_language_list.h"
#include "net/http/http_server_manager.h"
#include "platform/http/loopback_server.h"
#include "services_fixture.h"

namespace game {
namespace {

using Template::static_language_list;
namespace preferences = platform::preferences;

// Runs the guide manager and its mask on a hand-built canvas, with a loopback HTTP server
// answering the completion reports. GuideStepAction compares the asked number with the progress
// stored in preferences and hands a step that is due to the mask, which finds the target by its
// path and moves the hole there. CompleteGuide goes out to the server instead, and its callback
// waits for a later frame unless the guide is already finished. Both consult
// PlayerData::NoviceGuide, where 1 marks a finished guide.
class GuideTest : public testing::ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    static_language_list::Tables.Add(1, {.OrderId = 1, .En = "first"});
    static_language_list::Tables.Add(2, {.OrderId = 2, .En = "second"});

    engine::Object& canvas = MakeCanvas();
    target = &engine::Object::Create("Shop", &canvas);
    target->transform().SetAnchoredPosition({200.f, -300.f});
    // Half of this size, 120 by 60, is what the hole test expects on either side of the target's
    // centre.
    target->transform().SetSizeDelta({240.f, 120.f});
    // The mask switches this object off while its hole moves and back on afterwards, so its active
    // flag tells the tests whether the player has control.
    input = &engine::Object::Create("EventSystem");
    input->Add<engine::ui::EventSystem>();

    engine::Object& maskObject = engine::Object::Create("GuideMask", &canvas);
    auto& rect = maskObject.transform().Layout();
    // Anchors in opposite corners with a zero size delta stretch the mask over the whole canvas.
    // The edge test relies on this when it takes half the mask's size as the limit of the screen.
    rect.anchorMin = {0.f, 0.f};
    rect.anchorMax = {1.f, 1.f};
    rect.sizeDelta = {};
    for (const char* part : {"TargetArea", "ClickMask"}) engine::Object::Create(part, &maskObject).transform().Layout();
    engine::Object& hand = engine::Object::Create("tipClick", &maskObject);
    hand.Add<engine::ui::Image>();
    engine::Object::Create("shouzhi", &engine::Object::Create("UI_shouzhi", &hand));
    engine::Object& tip = engine::Object::Create("tipRoot", &maskObject);
    tip.Add<engine::ui::Image>();
    engine::Object::Create("Text_tip", &tip).Add<engine::ui::Text>();
    mask = &maskObject.Add<GuideMask>();
    mask->Init();

    // Its guides are scene settings, in place before it is created.
    engine::Object& managerObject = engine::Object::Create("GuideManager");
    // The object is inactive while the component is added, so the manager's start-up waits for
    // SetActive(true) below and finds AllGuides filled.
    managerObject.SetActive(false);
    auto& added = managerObject.Add<GuideManager>();
    // The steps hold the edge cases: index 1 occurs twice with different tips, index 2 points at
    // an object that does not exist, and a second guide of the same name has no steps. The tests
    // still get steps for that name, so the empty duplicate does not replace the first.
    added.AllGuides = {
        {.Name = "guide_shop",
         .GuideDatas = {{.index = 0, .targetTraPath = "Canvas/Shop", .OpenTip = true, .TipLanguageID = 1},
                        {.index = 1, .targetTraPath = "Canvas/Shop", .TipLanguageID = 1},
                        {.index = 1, .targetTraPath = "Canvas/Shop", .TipLanguageID = 2},
                        {.index = 2, .CanSave = false, .targetTraPath = "Canvas/Missing"},
                        {.index = 3, .targetTraPath = "Canvas/Shop"}}},
        {.Name = "guide_shop", .GuideDatas = {}}};
    managerObject.SetActive(true);
    manager = &added;

    // The server takes every report.
    server = std::make_unique<testing_http::LoopbackServer>([](const testing_http::RawRequest&) {
      // The code in the header matches the successCode given to Open below, which makes the report
      // count as accepted. An empty body is enough.
      return testing_http::Answer(200, R"({"header":{"code":200,"msg":"","time":"0"},"body":{}})");
    });
    net::http::HttpServerManager::Instance().Open({.baseUrl = server->BaseUrl(), .version = "1", .successCode = 200},
                                                  platform::http::OpenDesktopHttpClient());
  }
  // The client closes before the server it talks to is freed, and the static language rows are
  // cleared so that they do not reach the next test.
  void TearDown() override {
    net::http::HttpServerManager::Instance().Close();
    server.reset();
    static_language_list::Tables.Clear();
    ServicesTest::TearDown();
  }
  std::string Tip() const { return mask->object().GetChild("tipRoot/Text_tip").Require<engine::ui::Text>().GetText(); }
  bool Shown() const { return mask->object().ActiveSelf(); }

  /// One frame once the report's answer is in.
  static void Answered() {
    // The wait only brings the answer in; the frame after it runs the callback. A failed assertion
    // here leaves this helper alone, and the calling test goes on.
    ASSERT_TRUE(net::http::HttpServerManager::Instance().WaitForCompletions(5000));
    Frames(1);
  }

  std::unique_ptr<testing_http::LoopbackServer> server;
  engine::Object* target = nullptr;
  engine::Object* input = nullptr;
  GuideMask* mask = nullptr;
  GuideManager* manager = nullptr;
};

TEST_F(GuideTest, OnlyTheNextStepShowsAndTheLastOfItsNumberWins) {
  struct Case {
    int stored, asked;
    bool shows;
    int storedAfter;
    const char* tip;
  };
  // The stored number is the step due next. With 0 stored, step 0 shows and 1 is stored. With 2
  // stored, step 1 is already past, so nothing shows and 2 stays. With 1 stored, step 1 matches
  // two entries and the later one gives the tip "second".
  const Case cases[] = {{0, 0, true, 1, "first"}, {2, 1, false, 2, ""}, {1, 1, true, 2, "second"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked);
    preferences::SetInt("guide_shop", c.stored);
    // Opening the mask first makes the refused case meaningful: the mask is hidden at the end
    // because the call closed it, not because it was never open.
    mask->Play({.targetTraPath = "Canvas/Shop"});  // whatever showed before closes
    // Emptied so that "first" from the opening case cannot linger and be taken for the result of a
    // later one.
    mask->object().GetChild("tipRoot/Text_tip").Require<engine::ui::Text>().SetText("");
    Seconds(0.3f);
    manager->GuideStepAction("guide_shop", c.asked);
    EXPECT_EQ(Shown(), c.shows);
    EXPECT_EQ(preferences::GetInt("guide_shop"), c.storedAfter);
    EXPECT_EQ(Tip(), c.tip);
    Seconds(0.3f);
  }
  // The event names the step that was shown, 1, while preferences already hold the next one, 2.
  EXPECT_EQ(Events().back(), "gt_guide: level_int=0 guide_id=guide_shop_1");
}

TEST_F(GuideTest, AFinishedGuideShowsNothingAndCompletesAtOnceWithoutTheServer) {
  PlayerData::NoviceGuide["guide_shop"] = 1;
  // A finished guide is turned away before the mask is touched, whereas a step out of order closes
  // it. An open mask is needed to tell the two apart.
  mask->Play({.targetTraPath = "Canvas/Shop"});
  manager->GuideStepAction("guide_shop", 0);
  EXPECT_TRUE(Shown()) << "not even the mask closes";
  EXPECT_TRUE(Events().empty());
  int done = 0;
  manager->CompleteGuide("guide_shop", {manager, [&] { ++done; }});
  EXPECT_EQ(done, 1);
}

TEST_F(GuideTest, AnUnfinishedGuideIsFinishedOnTheServersAnswerOnly) {
  int done = 0;
  manager->CompleteGuide("guide_shop", {manager, [&] { ++done; }});
  EXPECT_FALSE(Shown());
  EXPECT_EQ(done, 0) << "the answer never comes within the call";
  EXPECT_EQ(PlayerData::NoviceGuide["guide_shop"], 0);
  Answered();
  EXPECT_EQ(done, 1);
  EXPECT_EQ(PlayerData::NoviceGuide["guide_shop"], 1);
  manager->GuideStepAction("guide_shop", 0);
  EXPECT_FALSE(Shown()) << "a finished guide shows no step";

  // This name is not among AllGuides, yet its completion is still reported and recorded. The
  // callback is tied to the manager given beside it, so destroying the manager silences the
  // callback but not the record in PlayerData.
  manager->CompleteGuide("guide_talent", {manager, [&] { ++done; }});
  manager->object().Destroy();
  Answered();
  EXPECT_EQ(done, 1) << "a manager that has gone hears no answer";
  EXPECT_EQ(PlayerData::NoviceGuide["guide_talent"], 1);
}

TEST_F(GuideTest, TheHoleClosesInOnItsTargetAndOnlyThereLetsTouchesThrough) {
  EXPECT_EQ(mask->TargetMin(), engine::Vec2(0.f, 0.f));
  manager->GuideStepAction("guide_shop", 0);
  EXPECT_FALSE(input->ActiveSelf()) << "no control reacts while the hole moves";
  Seconds(GuideMask::kHoleSeconds + 0.05f);
  EXPECT_TRUE(input->ActiveSelf());

  const engine::Vec2 centre = engine::XY(target->transform().Position());
  EXPECT_NEAR(mask->TargetMin().x, centre.x - 120.f, 0.01f);
  EXPECT_NEAR(mask->TargetMax().y, centre.y + 60.f, 0.01f);
  // Contains is true where the mask keeps the touch for itself. An offset of (100, 50) lies inside
  // the half size of 120 by 60 and gives false; 130 lies beyond 120 and gives true.
  EXPECT_FALSE(mask->Contains(centre + engine::Vec2(100.f, 50.f)));
  EXPECT_TRUE(mask->Contains(centre + engine::Vec2(130.f, 0.f)));
  EXPECT_TRUE(mask->Contains({-400.f, 500.f}));
}

TEST_F(GuideTest, AMissingTargetClosesTheMaskAndGivesTheInputBack) {
  preferences::SetInt("guide_shop", 2);
  manager->GuideStepAction("guide_shop", 2);
  // A list's cells come a frame or two after its view: the step waits a while for its control.
  Frames(GuideMask::kTargetWaitFrames / 2);
  EXPECT_TRUE(engine::TakeErrors().empty());
  EXPECT_TRUE(Shown());
  Frames(GuideMask::kTargetWaitFrames);
  // The whole wait yields one error, not one for each frame spent searching.
  EXPECT_EQ(engine::TakeErrors().size(), 1u);
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(input->ActiveSelf());
  EXPECT_EQ(preferences::GetInt("guide_shop"), 2);
}

TEST_F(GuideTest, AStepWhoseControlGoesAwayWithNoNextStepLetsThePlayerGo) {
  manager->GuideStepAction("guide_shop", 0);
  Seconds(GuideMask::kHoleSeconds + 0.05f);
  // Its screen closes, and the step that should follow never comes.
  target->SetActive(false);
  Frames(GuideMask::kTargetGoneFrames / 2);
  EXPECT_TRUE(Shown()) << "a next step may still follow a pop-in or a request";
  // The target is hidden for half the limit and then visible for a whole one. A count that kept
  // running after its return would have closed the mask by the next check.
  target->SetActive(true);
  Frames(GuideMask::kTargetGoneFrames);
  EXPECT_TRUE(Shown()) << "a control back in time keeps its step";
  // A destroyed target counts as gone just like a hidden one. The step had already found it, so
  // the mask closes without the error that a target never found would raise.
  target->Destroy();
  Frames(GuideMask::kTargetGoneFrames + 1);
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(input->ActiveSelf());
  EXPECT_TRUE(engine::TakeErrors().empty());
}

TEST_F(GuideTest, ATipBesideAControlAtTheEdgeStaysWhollyOnScreen) {
  mask->object().GetChild("tipRoot").transform().SetSizeDelta({680.f, 190.f});
  const engine::Vec2 half = mask->transform().Size() * 0.5f;
  struct Case {
    engine::Vec2 at, offset;
  };
  // The tip is 680 wide and so reaches 340 to each side. Centred above a control 100 from the left
  // edge, it would stick out by 240. The second case pushes the tip past the right and top edges
  // at once, and the third past the bottom.
  const Case cases[] = {{{-half.x + 100.f, 0.f}, {0.f, 300.f}},
                        {{half.x - 100.f, half.y - 100.f}, {300.f, 300.f}},
                        {{0.f, -half.y + 50.f}, {0.f, -300.f}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at.x);
    target->transform().SetAnchoredPosition(c.at);
    mask->Play({.targetTraPath = "Canvas/Shop", .OpenTip = true, .tipRootOffset = c.offset});
    Frames(1);
    const engine::Object& tip = mask->object().GetChild("tipRoot");
    engine::Vec2 corners[4];
    tip.transform().WorldCorners(corners);
    for (const engine::Vec2& corner : corners) {
      // The corners come in world space while half is measured in the mask's own, so they are
      // converted before the comparison. The 0.01 allows for float rounding.
      const engine::Vec2 local = mask->transform().InverseTransformPoint(corner);
      EXPECT_LE(std::abs(local.x), half.x + 0.01f);
      EXPECT_LE(std::abs(local.y), half.y + 0.01f);
    }
  }
}

TEST_F(GuideTest, AStepWhoseTargetIsHiddenWaitsForItsNextCallAndThenShows) {
  preferences::SetInt("guide_shop", 3);
  target->SetActive(false);
  manager->GuideStepAction("guide_shop", 3);
  Frames(GuideMask::kTargetWaitFrames + 1);
  EXPECT_TRUE(engine::TakeErrors().empty()) << "a hidden control is no fault of the content";
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(input->ActiveSelf());
  EXPECT_EQ(preferences::GetInt("guide_shop"), 3) << "the step is still to come";

  target->SetActive(true);
  manager->GuideStepAction("guide_shop", 3);
  EXPECT_TRUE(Shown());
  // Progress moves from 3 to 4 only when the step really shows, so a step lost to a hidden control
  // can be asked for again under the same number.
  EXPECT_EQ(preferences::GetInt("guide_shop"), 4);
}

}  // namespace
}  // namespace game
