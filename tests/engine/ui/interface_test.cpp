// Touches on the interface, and what layouts and scroll views compute.
#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/render/batch_plan.h"
#include "engine/render/draw_list.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/joystick.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer.h"
#include "engine/ui/scroll_view.h"
#include "interface_fixture.h"

namespace engine::ui {
namespace {

// Drives the interface with made-up input and reads back what it did: clicks counted by callbacks,
// raycast hits, drawn quads and layout positions. Tap and Drag each build a local Input and call
// BeginFrame between its states, so that ProcessPointer sees a press, the moves and the release as
// separate steps. Other tests keep the Input themselves, to hold a pointer down while something
// else changes. Joystick and scroll view results are read after Frames has run the scene, while
// the keyboard part goes through the shared input::State(), which has to be cleared before and
// after.
class InterfaceTest : public CanvasTest {
 protected:
  static void Tap(Vec2 at) {
    Input input;
    input.PressPointer(at);
    ProcessPointer(input);
    input.BeginFrame();
    input.ReleasePointer();
    ProcessPointer(input);
  }

  static void Drag(Vec2 from, Vec2 by) {
    Input input;
    input.PressPointer(from);
    ProcessPointer(input);
    // Ten equal steps, each counted from the start so that no rounding adds up: a drag by {0, 300}
    // moves 30 units a step and ends exactly at `from + by`.
    for (int i = 1; i <= 10; ++i) {
      input.BeginFrame();
      input.MovePointer(from + by * (static_cast<float>(i) / 10.f));
      ProcessPointer(input);
    }
    input.BeginFrame();
    input.ReleasePointer();
    ProcessPointer(input);
  }
};

TEST_F(InterfaceTest, TheTopmostGraphicTakesATouchAndItBubblesToTheButtonAbove) {
  Object& button = Box("Start", *canvas, {0.f, 0.f}, {400.f, 200.f});
  int clicks = 0;
  button.Add<Button>().onClick.Add(Callback<>::Unowned([&] { ++clicks; }));
  // The label spans x from -100 to 100, so the tap at 0 hits it first. It has no Button of its
  // own, and the click counts only if the touch passes up to its parent.
  Box("Label", button, {0.f, 0.f}, {200.f, 100.f});
  Tap({0.f, 0.f});
  EXPECT_EQ(clicks, 1);

  // A later sibling covers it, even a transparent one.
  Object& cover = Box("Cover", *canvas, {100.f, 0.f}, {200.f, 200.f});
  // The cover spans x from 0 to 200 and the button from -200 to 200. A tap at 150 therefore lands
  // on the cover and one at -150 on the button alone. The cover is the button's sibling, so a
  // touch it takes cannot bubble to the button.
  cover.Require<Image>().color.a = 0.f;
  Tap({150.f, 0.f});
  EXPECT_EQ(clicks, 1);
  Tap({-150.f, 0.f});
  EXPECT_EQ(clicks, 2);

  // Scale 0 takes no touch, and a disabled button swallows it without acting.
  cover.transform().SetLocalScale(0.f);
  button.Require<Button>().SetInteractable(false);
  Tap({150.f, 0.f});
  EXPECT_EQ(clicks, 2);
  // The ray still finds the button's image: being disabled stops the click, not the hit, so
  // nothing behind the button would get the touch.
  EXPECT_EQ(Raycast({150.f, 0.f}), &button.Require<Image>());
}

TEST_F(InterfaceTest, ADisabledButtonLooksGreyAndGivesBackTheLookTheGameGaveIt) {
  Object& button = Box("Button", *canvas, {0.f, 0.f}, {200.f, 100.f});
  Image& face = button.Require<Image>();
  Button& press = button.Add<Button>();
  // A sold-out offer: greyed by the game, yet pressable so that a press can say why.
  face.material = render::Material::Grey;
  // The game's grey and the disabled grey look the same here. The difference shows on enabling
  // again: ShownMaterial has to fall back to whatever `material` holds, Grey this time and Normal
  // in the second round below.
  press.SetInteractable(false);
  EXPECT_EQ(face.ShownMaterial(), render::Material::Grey);
  press.SetInteractable(true);
  EXPECT_EQ(face.ShownMaterial(), render::Material::Grey) << "the game's grey stays";
  face.material = render::Material::Normal;
  press.SetInteractable(false);
  EXPECT_EQ(face.ShownMaterial(), render::Material::Grey);
  press.SetInteractable(true);
  EXPECT_EQ(face.ShownMaterial(), render::Material::Normal);
}

TEST_F(InterfaceTest, AMaskClipsTouchesAndAGroupCanLetThemThrough) {
  Object& window = Box("Window", *canvas, {0.f, 0.f}, {400.f, 400.f});
  window.Add<RectMask>();
  // Inside spans x from 100 to 500 and its window from -200 to 200, so only 100 to 200 can be
  // touched. The point at 100 lies on Inside's left edge and still hits. The point at 300 is well
  // within Inside but outside the mask, and finds nothing.
  Object& inside = Box("Inside", window, {300.f, 0.f}, {400.f, 100.f});
  EXPECT_EQ(Raycast({100.f, 0.f}), &inside.Require<Image>());
  EXPECT_EQ(Raycast({300.f, 0.f}), nullptr);

  Object& overlay = Box("Overlay", *canvas, {0.f, 0.f}, {1080.f, 1920.f});
  EXPECT_EQ(Raycast({100.f, 0.f}), &overlay.Require<Image>());
  // The overlay stays active and on top; only its part in raycasts ends, so the same point reaches
  // Inside again.
  overlay.Add<CanvasGroup>().blocksRaycasts = false;
  EXPECT_EQ(Raycast({100.f, 0.f}), &inside.Require<Image>());
}

TEST_F(InterfaceTest, TheEventSystemIsTheOneSwitchOfInterfaceInput) {
  Object& button = Box("Start", *canvas, {0.f, 0.f}, {400.f, 200.f});
  int clicks = 0;
  button.Add<Button>().onClick.Add(Callback<>::Unowned([&] { ++clicks; }));
  Object& events = Object::Create("EventSystem");
  events.Add<EventSystem>();
  // The switch is the object's active state. The other tests tap without making an EventSystem and
  // are still heard, so having none does not count as off.
  events.SetActive(false);
  Tap({0.f, 0.f});
  EXPECT_EQ(clicks, 0);
  events.SetActive(true);
  Tap({0.f, 0.f});
  EXPECT_EQ(clicks, 1);

  // A stick held when the switch goes off lets go, so that the hero does not walk on.
  Joystick& stick = Box("Pad", *canvas, {0.f, -600.f}, {600.f, 400.f}).Add<Joystick>();
  int rests = 0;
  stick.onRest.Add(Callback<>::Unowned([&] { ++rests; }));
  Input input;
  // The pointer goes down 100 units right of the pad's centre, which pushes the stick without any
  // drag. It is never released below, so the rest can come only from the switch going off.
  input.PressPointer({100.f, -600.f});
  ProcessPointer(input);
  Frames(1);
  EXPECT_TRUE(stick.IsPushed());
  events.SetActive(false);
  input.BeginFrame();
  ProcessPointer(input);
  // Two frames, yet one rest: letting go is told once, not again in each idle frame.
  Frames(2);
  EXPECT_FALSE(stick.IsPushed());
  EXPECT_EQ(rests, 1);
}

TEST_F(InterfaceTest, EachGraphicDrawsOnceInTreeOrderWithTheAlphaAndClipAboveIt) {
  Box("Back", *canvas, {0.f, 0.f}, {1080.f, 1920.f});
  Object& faded = Box("Faded", *canvas, {0.f, 0.f}, {400.f, 400.f});
  faded.Add<CanvasGroup>().alpha = 0.5f;
  faded.Add<RectMask>();
  // Twice as wide as its parent, to show that it is drawn under the parent's clip, and with no
  // alpha of its own, so that its 0.5 comes from the group.
  Box("Inside", faded, {0.f, 0.f}, {800.f, 100.f});
  Box("Hidden", *canvas, {0.f, 0.f}, {10.f, 10.f}).SetActive(false);
  Object& popups = Object::Create("Popups", canvas);
  popups.Add<Canvas>().sortingOrder = 1;
  // Pure green has no red, which is how the last quad is known to be the popup: the other boxes
  // keep the default colour.
  Box("Popup", popups, {0.f, 0.f}, {10.f, 10.f}).Get<Image>()->color = Color::FromHex(0x00ff00);

  render::DrawList list;
  DrawInterface(list);
  render::BatchPlan plan;
  plan.Make(list);
  std::vector<float> alphas;
  for (const render::QuadInstance& quad : plan.Stream()) alphas.push_back(quad.color.a);
  // Back, Faded, Inside, then the popup canvas above them all.
  EXPECT_THAT(alphas, ::testing::ElementsAre(1.f, 0.5f, 0.5f, 1.f));
  EXPECT_EQ(plan.Stream().back().color.r, 0.f);
  const Rect window{{-200.f, -200.f}, {200.f, 200.f}};
  // A change of clip starts a new batch: Back has none, Faded and Inside share the window's, and
  // the popup has none again. The mask's own image falls under its clip too, hence the count of 2
  // in the middle batch.
  ASSERT_EQ(plan.Batches().size(), 3u);
  EXPECT_EQ(plan.Batches()[0].clip, render::kNoClip);
  EXPECT_EQ(plan.Batches()[1].clip, window);
  EXPECT_EQ(plan.Batches()[1].count, 2);
}

TEST_F(InterfaceTest, LayoutsSkipHiddenChildrenIgnoreScaleAndCanBeReadAtOnce) {
  Object& row = Box("Row", *canvas, {0.f, 0.f}, {1000.f, 200.f});
  HorizontalLayout& layout = row.Add<HorizontalLayout>();
  layout.spacing = 10.f;
  layout.padding.left = 20.f;
  layout.childAlignment = {0.f, 0.5f};
  Object& a = Box("a", row, {}, {100.f, 50.f});
  Object& hidden = Box("hidden", row, {}, {300.f, 50.f});
  Object& b = Box("b", row, {}, {200.f, 80.f});
  hidden.SetActive(false);
  // A layout that used the scaled width would take 300 for this child instead of 100 and push b to
  // the right.
  a.transform().SetLocalScale(3.f);
  layout.Rebuild();
  // Positions are the children's centres, from the row's centre.
  EXPECT_EQ(a.transform().LocalPosition().x, -500.f + 20.f + 50.f);
  // This comes to -270. The hidden child adds neither its width of 300 nor a second spacing of 10.
  EXPECT_EQ(b.transform().LocalPosition().x, -500.f + 20.f + 100.f + 10.f + 100.f);
  EXPECT_EQ(b.transform().LocalPosition().y, 0.f);

  Object& grid = Box("Grid", *canvas, {0.f, 0.f}, {1000.f, 0.f});
  GridLayout& cells = grid.Add<GridLayout>();
  cells.cellSize = {300.f, 100.f};
  cells.cellSpacing = {10.f, 20.f};
  // The grid starts with no height and has to get it from its rows. Three columns take 3 * 300 + 2
  // * 10 = 920 of the 1000 units, while a fourth would need 1230. Seven cells then fill three
  // rows, 340 units high.
  cells.fitContent = true;
  cells.childAlignment = {0.f, 1.f};
  for (int i = 0; i < 7; ++i) Box("cell", grid, {}, {1.f, 1.f});
  cells.Rebuild();
  EXPECT_EQ(cells.ColumnCount(), 3);
  EXPECT_EQ(grid.transform().Size().y, 3 * 100.f + 2 * 20.f);
  // Child 4 is in the second row and second column. Its left edge is one step of 310 in and its
  // top one step of 120 down from 170, which puts its centre at (-40, 0).
  EXPECT_EQ(grid.Child(4).transform().LocalPosition(), Vec3(-500.f + 310.f + 150.f, 170.f - 120.f - 50.f, 0.f));

  // A grid too narrow for one cell still has a column.
  cells.cellSize = {2000.f, 10.f};
  // Read without another Rebuild, so the count follows the fields as they are now.
  EXPECT_EQ(cells.ColumnCount(), 1);
}

TEST_F(InterfaceTest, AScrollViewTakesTheDragFromAButtonInsideIt) {
  Object& view = Box("View", *canvas, {0.f, 0.f}, {600.f, 800.f});
  view.Add<RectMask>();
  Object& content = Object::Create("content", &view);
  content.transform().Layout().sizeDelta = {600.f, 2000.f};
  ScrollView& scroll = view.Add<ScrollView>();
  scroll.content = &content;
  Object& button = Box("Item", content, {300.f, -100.f}, {400.f, 150.f});
  int clicks = 0;
  button.Add<Button>().onClick.Add(Callback<>::Unowned([&] { ++clicks; }));
  Frames(1);
  // 1 is the top of the content and 0 its bottom.
  EXPECT_EQ(scroll.VerticalPosition(), 1.f);

  // The drag starts on the button, which sees the press first. Once the scroll view takes over,
  // the release must not click, and the button must be back at its full scale.
  Drag(XY(button.transform().Position()), {0.f, 300.f});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(button.transform().LocalScale(), Vec3(1.f, 1.f, 1.f));
  // Time for the movement after the release to settle within the ends of the content.
  Frames(120);
  EXPECT_LT(scroll.VerticalPosition(), 1.f);
  EXPECT_GE(scroll.VerticalPosition(), 0.f);

  scroll.SetVerticalPosition(0.f);
  // At the bottom the content has moved up by what does not fit: 2000 - 800 = 1200.
  EXPECT_EQ(content.transform().AnchoredPosition().y, 1200.f);
}

}  // namespace
}  // namespace engine::ui

namespace engine::ui {
namespace {

TEST_F(InterfaceTest, TheJoystickReportsEveryPushedFrameAndRestOnce) {
  Object& area = Box("Stick", *canvas, {0.f, -500.f}, {1080.f, 900.f});
  Object& ring = Object::Create("background", &area);
  Object::Create("knob", &ring);
  Joystick& stick = area.Add<Joystick>();
  stick.background = &ring;
  stick.knob = ring.FindChild("knob");
  int moves = 0, rests = 0;
  Vec2 last{};
  stick.onMove.Add(Callback<Vec2>::Unowned([&](Vec2 value) {
    ++moves;
    last = value;
  }));
  stick.onRest.Add(Callback<>::Unowned([&] { ++rests; }));

  // A thumb that lands and drags right pushes it to the right, at most to the rim.
  Input input;
  input.PressPointer({0.f, -500.f});
  ProcessPointer(input);
  for (int i = 1; i <= 4; ++i) {
    input.BeginFrame();
    input.MovePointer({100.f * static_cast<float>(i), -500.f});
    ProcessPointer(input);
    // The stick reports by frame, not by pointer event: one frame after each of the four moves
    // gives four calls.
    Frames(1);
  }
  EXPECT_EQ(moves, 4);
  // The thumb ends 400 units from where it landed, and the value is still cut to length one.
  EXPECT_NEAR(last.x, 1.f, 1e-5f);
  EXPECT_EQ(last.y, 0.f);
  input.BeginFrame();
  input.ReleasePointer();
  ProcessPointer(input);
  Frames(3);
  EXPECT_EQ(rests, 1);
  EXPECT_EQ(moves, 4);
  // LastStick keeps the last push after the rest, so a direction remains to be read when the stick
  // is centred.
  EXPECT_EQ(stick.LastStick(), last);

  // The keys push it too, diagonals at length one.
  input::State() = Input{};
  input::State().PressKey(Input::KeyCode("Up"));
  input::State().PressKey(Input::KeyCode("A"));
  Frames(2);
  // Two frames with keys held add two moves to the four from the thumb. Up and A together would be
  // (-1, 1), about 1.41 long, and are scaled back to length one.
  EXPECT_EQ(moves, 6);
  EXPECT_NEAR(Length(stick.Stick()), 1.f, 1e-5f);
  EXPECT_LT(stick.Stick().x, 0.f);
  // Clearing the shared state lets go of the keys, which brings the second rest, and leaves none
  // held for later tests.
  input::State() = Input{};
  Frames(2);
  EXPECT_EQ(rests, 2);
}

}  // namespace
}  // namespace engine::ui

namespace engine::ui {
namespace {

TEST_F(InterfaceTest, AToggleFlipsOnTapShowsItsMarkAndCanBeSetQuietly) {
  Object& box = Box("Sound", *canvas, {0.f, 0.f}, {120.f, 120.f});
  Object& mark = Box("checkmark", box, {0.f, 0.f}, {60.f, 60.f});
  // The mark lies over the middle of the box, where the tap lands. Taking no touches itself, it
  // leaves the tap to the box.
  mark.Require<Image>().raycastTarget = false;
  Toggle& toggle = box.Add<Toggle>();
  toggle.checkmark = &mark;
  std::vector<bool> told;
  toggle.onValueChanged.Add(Callback<bool>::Unowned([&](bool on) { told.push_back(on); }));
  Tap({0.f, 0.f});
  EXPECT_TRUE(toggle.isOn);
  EXPECT_TRUE(mark.ActiveSelf());
  // The second argument makes the change quiet: the mark goes out, but the list keeps only the
  // `true` from the tap.
  toggle.SetOn(false, true);
  EXPECT_FALSE(mark.ActiveSelf());
  EXPECT_EQ(told, std::vector<bool>{true});
}

TEST_F(InterfaceTest, AColumnRunsDownFromItsTopAndTheWheelScrollsAList) {
  Object& column = Box("Column", *canvas, {0.f, 0.f}, {400.f, 1000.f});
  VerticalLayout& layout = column.Add<VerticalLayout>();
  layout.padding.top = 10.f;
  layout.spacing = 5.f;
  layout.childAlignment = {0.5f, 1.f};
  Object& first = Box("first", column, {}, {300.f, 100.f});
  Object& second = Box("second", column, {}, {200.f, 50.f});
  layout.Rebuild();
  EXPECT_EQ(first.transform().LocalPosition().y, 500.f - 10.f - 50.f);
  // The column's top is at 500. The first child's centre is at 440; the second lies below the
  // padding, the first child's full height, the spacing and half its own height, at 360.
  EXPECT_EQ(second.transform().LocalPosition().y, 500.f - 10.f - 100.f - 5.f - 25.f);

  Object& view = Box("View", *canvas, {0.f, 0.f}, {600.f, 800.f});
  Object& content = Object::Create("content", &view);
  content.transform().Layout().sizeDelta = {600.f, 2000.f};
  ScrollView& scroll = view.Add<ScrollView>();
  scroll.content = &content;
  Frames(1);
  Input input;
  input.MovePointer({0.f, 0.f});
  // No press is needed: the wheel acts on the view under the pointer. A negative amount scrolls
  // down, so the content moves up by two steps.
  input.Scroll(-2.f);
  ProcessPointer(input);
  EXPECT_EQ(content.transform().AnchoredPosition().y, 2 * scroll.wheelStep);
}

}  // namespace
}  // namespace engine::ui
