// The grid fitting over the canvas width: columns and gaps for the cell width, one column and an empty grid guarded,
// rows counted without a hidden template or with the section below, and cells added later fitted a frame later.
#include "lobby/shell/grid_layout_fit.h"

#include <gtest/gtest.h>

#include "../../foundation/services/services_fixture.h"
#include "engine/scene/object.h"
#include "engine/ui/layout.h"

namespace game {
namespace {

constexpr float kCellHeight = 150.f;
constexpr float kTop = 10.f;
constexpr float kRowGap = 20.f;

class GridLayoutFitTest : public testing::ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    engine::Object& canvas = MakeCanvas();
    content = &engine::Object::Create("Content", &canvas);
    engine::Object& gridObject = engine::Object::Create("Grid", content);
    grid = &gridObject.Add<engine::ui::GridLayout>();
    grid->padding.top = kTop;
    grid->cellSpacing.y = kRowGap;
    fit = &gridObject.Add<GridLayoutFit>();
    fit->gridLayout = grid;
    fit->canvas = &canvas;
  }
  void Cells(int count, bool hiddenFirst = false) {
    for (int i = 0; i < count; ++i) {
      engine::Object::Create("Cell", &grid->object()).SetActive(!(hiddenFirst && i == 0));
    }
  }
  void Shape(float cellWidth, float left) {
    grid->cellSize = {cellWidth, kCellHeight};
    grid->padding.left = left;
  }
  static float Height(int rows) {
    return kCellHeight * static_cast<float>(rows) + 2.f * kTop + kRowGap * static_cast<float>(std::max(rows - 1, 0));
  }
  float ContentHeight() const { return content->transform().SizeDelta().y; }

  engine::Object* content = nullptr;
  engine::ui::GridLayout* grid = nullptr;
  GridLayoutFit* fit = nullptr;
};

TEST_F(GridLayoutFitTest, ColumnsAreTheCellsThatFitLessOneAndTheGapsTakeTheRest) {
  struct Case {
    float cellWidth, left;
    int columns;
    float gap;
  };
  // A cell wider than half the canvas leaves one column and nothing to divide: the gap stays as it was.
  const Case cases[] = {{200.f, 20.f, 4, 80.f}, {100.f, 40.f, 9, 12.5f}, {540.f, 0.f, 1, 7.f}, {700.f, 0.f, 1, 7.f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "cell " << c.cellWidth);
    Shape(c.cellWidth, c.left);
    grid->cellSpacing.x = 7.f;
    fit->Init();
    EXPECT_EQ(fit->Number, c.columns);
    EXPECT_EQ(grid->columns, c.columns);
    EXPECT_FLOAT_EQ(grid->cellSpacing.x, c.gap);
  }
}

TEST_F(GridLayoutFitTest, RowsCountTheCellsWithoutAHiddenTemplateOrWithTheSectionBelow) {
  struct Case {
    int children;
    bool hiddenFirst, section;
    int rows;
  };
  // An empty grid has no first child to look at; a template alone makes no row.
  const Case cases[] = {{0, false, false, 0}, {1, true, false, 0}, {9, false, false, 3},
                        {9, true, false, 2},  {8, false, true, 2}, {4, false, false, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.children << " children");
    while (grid->object().ChildCount() > 0) grid->object().Child(0).Destroy();
    Shape(200.f, 20.f);
    Cells(c.children, c.hiddenFirst);
    engine::Object& section = engine::Object::Create("Section", content);
    fit->Drawings = c.section ? &section : nullptr;
    fit->Init();
    EXPECT_FLOAT_EQ(ContentHeight(), Height(c.rows) + (c.section ? GridLayoutFit::kSectionHeight : 0.f));
    if (c.section) {
      EXPECT_FLOAT_EQ(section.transform().AnchoredPosition().y, -Height(c.rows));
    }
    section.Destroy();
  }
}

TEST_F(GridLayoutFitTest, ACellAddedLaterIsFittedOnTheNextFrame) {
  Shape(200.f, 20.f);
  Cells(8);
  fit->Init();
  EXPECT_FLOAT_EQ(ContentHeight(), Height(2));
  Cells(1);
  EXPECT_FLOAT_EQ(ContentHeight(), Height(2)) << "not before the frame";
  Frames(1);
  EXPECT_FLOAT_EQ(ContentHeight(), Height(3));
  Cells(1);
  Frames(1);
  EXPECT_FLOAT_EQ(ContentHeight(), Height(3)) << "ten cells in four columns";
  EXPECT_EQ(fit->curChildCount, 10);
}

}  // namespace
}  // namespace game
