// Recycled grids reuse a few cells for a long list; the carousel tells its handler, then completes.
#include <gmock/gmock.h>

#include "engine/scene/behaviour_type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/carousel.h"
#include "engine/ui/graphic.h"
#include "engine/ui/recycling_grid.h"
#include "engine/ui/scroll_view.h"
#include "interface_fixture.h"

namespace engine::ui {
namespace {

// Gives a recycling grid and a carousel more items than they have cells and checks which cells
// exist, what they show and where they sit. Shown sits on the grid's cell template and records the
// last index a cell was given and how often it was filled. Filler stands for the screen that owns
// the callback: the grid calls its Fill, which writes into the cell's Shown. Cells are looked up
// by item index through CellFor, after SetItems or after frames that follow a scroll.
struct Shown : Behaviour {
  int index = -1;
  int fills = 0;
};
REGISTER_BEHAVIOUR(Shown);

/// The screen that owns a list's filling.
struct Filler : Behaviour {
  void Fill(Object& shown, int index) {
    Shown& mark = shown.Require<Shown>();
    mark.index = index;
    ++mark.fills;
  }
};

using ListsTest = CanvasTest;

TEST_F(ListsTest, AGridMakesCellsForTheRowsInSightAndRefillsThemAsItScrolls) {
  Object& view = Rectangle("View", *canvas, {1000.f, 1000.f});
  Object& content = Rectangle("content", view, {1000.f, 0.f});
  ScrollView& scroll = view.Add<ScrollView>();
  scroll.content = &content;
  Object& cell = Rectangle("Cell", *canvas, {10.f, 10.f});
  // Added before the grid makes its cells, because Fill requires a Shown on each cell it is
  // handed. The template itself is inactive, so it does not appear beside them.
  cell.Add<Shown>();
  cell.SetActive(false);
  RecyclingGrid& grid = view.Add<RecyclingGrid>();
  grid.scroll = &scroll;
  grid.cellTemplate = &cell;
  grid.cellSize = {200.f, 200.f};
  grid.spacing = {0.f, 50.f};
  grid.columns = 5;

  Object& screen = Object::Create("Screen");
  grid.SetItems(500, {&screen.Add<Filler>(), &Filler::Fill});
  // 500 items in 5 columns are 100 rows with 99 gaps, 24950 units in all, although only a few rows
  // have cells.
  EXPECT_EQ(content.transform().Size().y, 100 * 200.f + 99 * 50.f);
  const int made = content.ChildCount();
  // Rows are 250 apart in a view of 1000, so four or five are in sight, 20 to 25 cells. The limit
  // leaves room for some spare rows.
  EXPECT_LE(made, 40);
  ASSERT_NE(grid.CellFor(7), nullptr);
  EXPECT_EQ(grid.CellFor(7)->Require<Shown>().index, 7);

  scroll.SetVerticalPosition(0.f);
  Frames(1);
  // The same number of children after a jump to the other end shows that cells were reused, not
  // added.
  EXPECT_EQ(content.ChildCount(), made);
  ASSERT_NE(grid.CellFor(499), nullptr);
  EXPECT_EQ(grid.CellFor(499)->Require<Shown>().index, 499);
  // An item out of sight has no cell, so callers must expect null here.
  EXPECT_EQ(grid.CellFor(7), nullptr);
  // The last cell sits in the last row, in the fifth column.
  EXPECT_EQ(grid.CellFor(499)->transform().AnchoredPosition(), Vec2(900.f, -(99 * 250.f + 100.f)));

  // The filling goes with its owner.
  Shown& last = grid.CellFor(499)->Require<Shown>();
  const int fills = last.fills;
  screen.Destroy();
  // A refresh would normally fill the cells again. With the owner destroyed the callback is not
  // run, and the count stays.
  grid.Refresh();
  EXPECT_EQ(last.fills, fills);

  grid.SetItems(0, {});
  Frames(1);
  // With no items the cells remain as children, switched off.
  for (int i = 0; i < content.ChildCount(); ++i) EXPECT_FALSE(content.Child(i).ActiveSelf());
}

TEST_F(ListsTest, TheCarouselStartsAtNoneTellsItsHandlerThenCompletesAndIgnoresTheSelectedCell) {
  Object& view = Rectangle("Carousel", *canvas, {1080.f, 600.f});
  Object& row = Rectangle("content", view, {0.f, 600.f});
  Object& cell = Rectangle("Cell", *canvas, {500.f, 500.f});
  cell.Add<Image>();
  cell.SetActive(false);
  Carousel& carousel = view.Add<Carousel>();
  carousel.content = &row;
  carousel.cellTemplate = &cell;
  carousel.SetItems(10, Carousel::Fill::Unowned([](Object&, int) {}));
  EXPECT_EQ(carousel.Selected(), Carousel::kNone);

  std::vector<std::string> events;
  carousel.onSelectionChanged.Add(
      Callback<int>::Unowned([&](int index) { events.push_back(fmt::format("changed {}", index)); }));
  carousel.SelectCell(0, Action::Unowned([&] { events.push_back("done"); }));
  // Nothing is told inside the call itself; both events come in later frames, the change before
  // the completion.
  EXPECT_TRUE(events.empty());
  Frames(30);
  EXPECT_THAT(events, ::testing::ElementsAre("changed 0", "done"));

  carousel.SelectCell(0, Action::Unowned([&] { events.push_back("again"); }));
  // Valid indexes run from 0 to 9. Neither the cell already selected nor one past the end runs its
  // action, so a caller cannot wait on it.
  carousel.SelectCell(10, Action::Unowned([&] { events.push_back("outside"); }));
  Frames(30);
  EXPECT_EQ(events.size(), 2u);

  carousel.SelectCell(3);
  Frames(30);
  EXPECT_EQ(carousel.Selected(), 3);
  // The row moves left by one step per item, which puts cell 3 where cell 0 was.
  EXPECT_EQ(row.transform().AnchoredPosition().x, -3 * carousel.cellStep);
  ASSERT_NE(carousel.CellFor(3), nullptr);
  EXPECT_LE(row.ChildCount(), 5);
}

}  // namespace
}  // namespace engine::ui
