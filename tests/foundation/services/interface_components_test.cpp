// The interface's scene components and helpers: patrol yield, screen fitting, the number roller, the lobby walker,
// paused particles, the loading scene and lobby point conversion.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/particle_system.h"
#include "engine/ecs/world.h"
#include "engine/render/draw_list.h"
#include "engine/scene/loop.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "foundation/services/interface/base_view_role_move.h"
#include "foundation/services/interface/canvas_fit.h"
#include "foundation/services/interface/change_type.h"
#include "foundation/services/interface/counting_number.h"
#include "foundation/services/interface/drawings_fit.h"
#include "foundation/services/interface/fps_display.h"
#include "foundation/services/interface/loading_scenes.h"
#include "foundation/services/interface/real_particle_system.h"
#include "foundation/services/interface/test_manager.h"
#include "foundation/services/interface/ui_const.h"
#include "foundation/tables/Template/static_award_level.h"
#include "lobby/collection/equip_view.h"
#include "lobby/shell/lobby_ui_controller.h"
#include "net/http/loading_level_map.h"
#include "services_fixture.h"

namespace game {
namespace {

using Template::static_award_level;

// Exercises the interface helpers one at a time, mostly by building a small object tree, letting
// frames or seconds pass, and reading the component's result or the draw list. The tests do not
// depend on one another, but several change static state: the canvas frame size, the level map and
// the lock level count. SetUp therefore saves the frame size, and TearDown restores all three
// before the base teardown. The curve test needs no scene and runs without the fixture.
class InterfaceComponentTest : public testing::ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    frame = engine::ui::Canvas::FrameSize();
  }
  void TearDown() override {
    engine::ui::Canvas::SetFrameSize(frame);
    PlayerData::AllLevelMap.clear();
    PlayerData::LockLevelCount = 1;
    ServicesTest::TearDown();
  }

  engine::Vec2 frame{};
};

TEST_F(InterfaceComponentTest, PatrolYieldCountsEarnedChestsFromTheFirst) {
  static_award_level::Tables.Clear();
  for (int sector = 1; sector <= 3; ++sector) {
    // Keys continue from the current count, so level 1 takes 1 to 3 and level 2 takes 4 to 6.
    const int key = static_award_level::Tables.Count() + 1;
    static_award_level::Tables.Add(key, {.OrderId = key, .Level = 1, .Sector = sector});
  }
  for (int sector = 1; sector <= 3; ++sector) {
    const int key = static_award_level::Tables.Count() + 1;
    static_award_level::Tables.Add(
        key, {.OrderId = key, .Level = 2, .Sector = sector, .GoldPerMin = sector, .ExpPerMin = 10 * sector});
  }
  // Level 2 is the one in play: its chests sit at index 1 and its rates in the second group of
  // rows. The rows of level 1 have no rates set, so picking them by mistake would not give the
  // expected yields.
  PlayerData::AllLevelMap.resize(2);
  PlayerData::LockLevelCount = 2;
  struct Case {
    std::array<std::string, 3> box;
    int getType;
    int yield;
  };
  // Chests count up to the first "0", and both "1" and "2" count as earned. So {"1","0","1"}
  // counts one and takes sector 1, giving 60 * 1 gold. With none counted, sector 1 still applies:
  // {"0","1","1"} gives 60 * 10 experience. Type 1 reads the gold rate, while 2 and 0 read the
  // experience rate, as in 60 * 30 = 1800 for three chests.
  const Case cases[] = {
      {{"1", "0", "1"}, 1, 60},  {{"2", "1", "0"}, 1, 120},  {{"1", "2", "2"}, 1, 180},
      {{"0", "1", "1"}, 2, 600}, {{"1", "1", "1"}, 0, 1800},
  };
  for (const Case& c : cases) {
    PlayerData::AllLevelMap[1].box = c.box;
    EXPECT_EQ(UIConst::GetTimeNumber(60, c.getType), c.yield) << c.box[0] << c.box[1] << c.box[2];
  }
}

TEST_F(InterfaceComponentTest, CanvasFitScalesOnlyScreensTallerThanTwoToOne) {
  // With no window a frame unit is a pixel, so 1080 pixels across ask for a factor of 1.
  struct Case {
    engine::Vec2 frame;
    float factor;
    engine::Vec2 laidOut;
  };
  // 1920 / 1080 is about 1.78, below two to one, so the factor stays at 0.5 and the layout is 1080
  // / 0.5 = 2160 wide. 2340 / 1080 is about 2.17, so the factor becomes 1 and the layout equals
  // the frame.
  const Case cases[] = {{{1080.f, 1920.f}, 0.5f, {2160.f, 3840.f}}, {{1080.f, 2340.f}, 1.f, {1080.f, 2340.f}}};
  for (const Case& c : cases) {
    engine::ui::Canvas::SetFrameSize(c.frame);
    engine::Object& holder = engine::Object::Create("Canvas");
    auto& canvas = holder.Add<engine::ui::Canvas>();
    canvas.scaleFactor = 0.5f;
    holder.Add<CanvasFit>();
    Frames(1);
    EXPECT_EQ(canvas.scaleFactor, c.factor) << c.frame.y;
    // Laid out at its own factor and scaled back onto the same picture, as every draw fits it.
    engine::render::DrawList list;
    engine::ui::DrawInterface(list);
    EXPECT_EQ(holder.transform().Size(), c.laidOut) << c.frame.y;
    // Whatever the factor, the canvas's upper right corner must land half a frame from the centre;
    // the larger layout and the smaller scale cancel out.
    EXPECT_EQ(holder.transform().LocalToWorld().Point(holder.transform().LocalRect().max), c.frame * 0.5f);
    holder.Destroy();
  }
}

TEST_F(InterfaceComponentTest, TheFrameRateIsPaintedOverEveryCanvasAtTheTopLeft) {
  engine::Object& canvas = MakeCanvas();
  engine::Object& cover = engine::Object::Create("Cover", &canvas);
  // The cover fills the whole frame, so the readout can only be seen if it is drawn after the
  // canvas.
  cover.transform().SetSizeDelta(engine::ui::Canvas::FrameSize());
  cover.Add<engine::ui::Image>();
  auto& readout = engine::Object::Create("Readout").Add<FPSDisplay>();
  Frames(3);
  EXPECT_EQ(FPSDisplay::targetFrameRate, 60);
  EXPECT_GT(readout.DeltaTime(), 0.f);

  engine::render::DrawList list;
  engine::ui::DrawInterface(list);
  ASSERT_GE(list.Items().size(), 2u);
  const engine::render::DrawItem& last = list.Items().back();
  EXPECT_GT(last.order, list.Items().front().order);
  // Red glyphs in the top band of the frame, one fiftieth of it high, from its left edge.
  const engine::Vec2 half = engine::ui::Canvas::FrameSize() * 0.5f;
  // A draw item refers to its quads by index, and first is where its run begins, so this is the
  // readout's first glyph.
  const engine::render::QuadInstance& glyph = list.Quads()[static_cast<std::size_t>(last.first)];
  EXPECT_EQ(glyph.color.g, 0.f);
  // The third entry of each row holds the quad's offset, x in row0 and y in row1, measured from
  // the centre of the frame.
  const float left = glyph.row0.z, top = glyph.row1.z;
  EXPECT_LT(left, -half.x + 40.f);
  EXPECT_GT(top, half.y - readout.BoxSize().y - 1.f);
  readout.object().SetActive(false);
  list.Clear();
  engine::ui::DrawInterface(list);
  // With the readout hidden only the cover's item is left, which shows that the extra item above
  // came from the readout.
  EXPECT_EQ(list.Items().size(), 1u);
}

TEST_F(InterfaceComponentTest, TheBlueprintPanelSitsBelowTheRowsTheEquipmentViewLists) {
  engine::Object& canvas = MakeCanvas();
  auto& grid = engine::Object::Create("Grid", &canvas).Add<engine::ui::GridLayout>();
  grid.cellSize = {200.f, 200.f};
  grid.cellSpacing = {0.f, 20.f};
  grid.columns = 4;
  grid.padding.top = 10.f;
  grid.transform().SetSizeDelta({800.f, 600.f});
  auto& lobby = engine::Object::Create("Lobby").Add<LobbyUIController>();
  auto& view = engine::Object::Create("EquipView").Add<EquipView>();
  lobby.EquipView = &view;
  // Worn pieces are not in the grid's list, whatever the backpack holds.
  view.InBackEquips.resize(5);
  engine::Object& panel = engine::Object::Create("Drawings", &canvas);
  auto& fit = panel.Add<DrawingsFit>();
  fit.gridView = &grid;
  // Two rows: 200 each, the head padding and one spacing, below the first row's y (0 here) and 120 more.
  EXPECT_EQ(fit.AnchoredY(0.f), -(2 * 200.f + 10.f + 20.f) - 120.f);
  view.InBackEquips.resize(9);
  EXPECT_EQ(fit.AnchoredY(0.f), -(3 * 200.f + 10.f + 2 * 20.f) - 120.f);
  // The fit reaches the list through this static pointer. Without a lobby it counts 0 rows, and
  // rows minus one spacings becomes -1, which adds 20 back: -10 + 20 - 120 = -110.
  LobbyUIController::Instance = nullptr;
  EXPECT_EQ(fit.AnchoredY(0.f), -10.f + 20.f - 120.f);
}

TEST(ChangeTypeTest, CurvesTruncateTheirShareOfTheChangeTowardZero) {
  struct Case {
    ChangeType type;
    int start, target;
    float time;
    int change;
  };
  // ChangeText returns the change, not the new value: from 10 to 0, ease-in at half time gives -10
  // * 0.25 = -2.5, cut to -2, where rounding down would give -3. Ease-out at half time is about
  // 0.707 of 100, cut to 70.
  const Case cases[] = {
      {ChangeType::Linear, 0, 100, 0.5f, 50},  {ChangeType::Easein, 0, 100, 0.5f, 25},
      {ChangeType::Easeout, 0, 100, 0.5f, 70}, {ChangeType::Linear, 0, -100, 0.33f, -33},
      {ChangeType::Easein, 10, 0, 0.5f, -2},   {ChangeType::Easeout, 0, 100, 0.f, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChangeTypeBase::Make(c.type, c.start, c.target, 1.f)->ChangeText(c.time), c.change)
        << static_cast<int>(c.type) << " " << c.time;
  }
}

TEST_F(InterfaceComponentTest, CountingNumberRollsFromTheShownNumberOrItsOwnStart) {
  engine::Object& holder = engine::Object::Create("Number");
  auto& text = holder.Add<engine::ui::Text>();
  auto& roller = holder.Add<CountingNumber>();
  text.SetText("-20");
  roller.ChangeTo(text, 20, 1.f);
  Seconds(0.5f);
  // Halfway from -20 to 20 is 0. The tolerance of 1 allows for the frame on which the wait ends.
  EXPECT_NEAR(std::stoi(text.GetText()), 0, 1);
  // The total of 1.1 seconds passes the end of the roll, which must stop exactly on its target and
  // not run beyond it.
  Seconds(0.6f);
  EXPECT_EQ(text.GetText(), "20");
  EXPECT_FALSE(roller.Rolling());

  // A text that is no whole number starts from the last target.
  text.SetText("12a");
  // The last target was 20, so halfway to 40 is 30. Reading the leading digits of "12a" would
  // start from 12 and give 26, outside the tolerance.
  roller.ChangeTo(text, 40, 1.f);
  Seconds(0.5f);
  EXPECT_NEAR(std::stoi(text.GetText()), 30, 1);
}

TEST_F(InterfaceComponentTest, TheLobbyFigureJumpsBackAndWaitsAtTheFirstPoint) {
  engine::Object& figure = engine::Object::Create("Figure");
  auto& walker = figure.Add<BaseViewRoleMove>();
  // Each leg lasts one second, so 1.5 seconds falls in the middle of the second one, on the way up
  // from (100, 0) to (100, 100).
  walker.moveDatas = {{.movePos = {100.f, 0.f}, .TimeSpeed = 1.f}, {.movePos = {100.f, 100.f}, .TimeSpeed = 1.f}};
  const auto onSecondLeg = [&] {
    const engine::Vec3 at = figure.transform().LocalPosition();
    return walker.Index == 1 && at.x == 100.f && at.y > 0.f && at.y < 100.f;
  };
  Seconds(1.5f);
  EXPECT_TRUE(onSecondLeg());
  // This brings the time to 2.5 seconds. The figure jumped to the first point when the second leg
  // ended at 2, and it spends the first leg's second standing there, so at 3.5 it is climbing
  // again.
  Seconds(1.f);
  EXPECT_EQ(walker.Index, 0);
  EXPECT_EQ(engine::XY(figure.transform().LocalPosition()), (engine::Vec2{100.f, 0.f}));
  Seconds(1.f);
  EXPECT_TRUE(onSecondLeg());
}

TEST_F(InterfaceComponentTest, RealParticleSystemFreesHiddenChildrenFromThePause) {
  engine::Object& root = engine::Object::Create("Burst");
  engine::Object& child = engine::Object::Create("Sparks", &root);
  auto& particles = child.Add<engine::animation::ParticleSystem>();
  // Only the child is hidden; the root stays active and its component runs. The search for
  // particle systems therefore has to include inactive children.
  child.SetActive(false);
  root.Add<RealParticleSystem>();
  Frames(1);
  EXPECT_TRUE(particles.useRealTime);
}

TEST_F(InterfaceComponentTest, TheLoadingSceneOpensTheBattleAndReportsTheRunTimeOnQuit) {
  // An empty builder lets the scene switch go through without any content. It is static, so the
  // end of the test takes it out again.
  engine::scenes::SetBuilder([](engine::Scene&, std::string_view) {});
  // Kept over the switch, so that a quit finds it.
  engine::Object& driver = engine::Object::Create("Loading");
  driver.Add<LoadingScenes>();
  driver.SurviveSceneChange();
  Frames(1);
  EXPECT_EQ(engine::scenes::Current().Name(), "Game");
  // The name stays set for the frame of the switch and is cleared on the following one, so the two
  // checks need a frame between them.
  EXPECT_EQ(LoadingLevelMap::asyncOperation, "Game");
  Frames(1);
  EXPECT_TRUE(LoadingLevelMap::asyncOperation.empty());
  engine::loop::Quit();
  EXPECT_EQ(EventNames(), std::vector<std::string>{"Event_GameRunTime"});
  EXPECT_THROW(LoadingLevelMap::SceneName(7), engine::Error);
  engine::scenes::SetBuilder(nullptr);
}

TEST_F(InterfaceComponentTest, ScreenPointsReachTheLobbyCanvasOnlyWithALobby) {
  EXPECT_THROW(UIConst::GetScreenPointToLocalPoint({}), engine::Error);
  engine::Object& canvas = MakeCanvas();
  canvas.transform().SetPosition(engine::Vec2{10.f, 20.f});
  auto& lobby = engine::Object::Create("Lobby").Add<LobbyUIController>();
  lobby.canvas = &canvas;
  // The result is relative to the canvas's position: (15, 15) minus (10, 20) is (5, -5).
  EXPECT_EQ(UIConst::GetScreenPointToLocalPoint({15.f, 15.f}), (engine::Vec2{5.f, -5.f}));
}

TEST_F(InterfaceComponentTest, TheEntityProbeMakesAnEntityPerObjectAndDropsThemWithItself) {
  engine::Object& root = engine::Object::Create("Probe");
  engine::Object::Create("Part", &root);
  engine::Object::Create("Hidden", &root).SetActive(false);
  auto& probe = root.Add<TestManager>();
  ASSERT_NE(probe.World(), nullptr);
  // The root, Part and Hidden make three, so the root itself and inactive children count too.
  EXPECT_EQ(probe.World()->EntityCount(), 3);
  // Its memory stays until the frame ends, its world does not.
  root.Destroy();
  EXPECT_EQ(probe.World(), nullptr);
}

}  // namespace
}  // namespace game
