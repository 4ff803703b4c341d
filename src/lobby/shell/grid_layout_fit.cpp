/*
 * Works out columns and gaps from the canvas width, then the content's height from the number of
 * cells. `Init` does both and runs on start and show; `Update` repeats it until a fit has found
 * cells, and after that only refits the height when the child count changes. `FitContent` may
 * lower `curChildCount` by one, so callers set it to the raw child count before each call.
 */
#include "lobby/shell/grid_layout_fit.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/ui/layout.h"

namespace game {

REGISTER_BEHAVIOUR(GridLayoutFit);

void GridLayoutFit::OnStart() {
  if (!canvas) canvas = engine::scenes::Find("Canvas");
  Init();
}

void GridLayoutFit::OnShow() {
  if (!canvas) canvas = engine::scenes::Find("Canvas");
  Init();
}

void GridLayoutFit::Init() {
  if (!gridLayout || !canvas) return;
  engine::ui::GridLayout& grid = *gridLayout;
  const float width = canvas->transform().Size().x;
  const float cell = grid.cellSize.x;
  const float left = grid.padding.left;
  // At least one column, however wide a cell is.
  Number = cell > 0.f ? std::max(static_cast<int>(width / cell) - 1, 1) : 1;
  grid.columns = Number;
  // One column has no gap to spread.
  if (Number > 1) {
    // Width 1080, cells of 200 and left padding 20 give 5 - 1 = 4 columns and gaps of (1080 - 800
    // - 40) / 3 = 80.
    grid.cellSpacing.x = (width - cell * static_cast<float>(Number) - 2.f * left) / static_cast<float>(Number - 1);
  }
  curChildCount = grid.object().ChildCount();
  FitContent();
}

void GridLayoutFit::FitContent() {
  if (!gridLayout) return;
  engine::ui::GridLayout& grid = *gridLayout;
  engine::Object& gridObject = grid.object();
  seenChildren = gridObject.ChildCount();
  // An empty grid has no first child to look at.
  const bool hiddenTemplate = gridObject.ChildCount() > 0 && !gridObject.Child(0).ActiveSelf();
  if (Drawings || hiddenTemplate) --curChildCount;
  const int cells = std::max(curChildCount, 0);
  const int columns = std::max(Number, 1);
  // Rounds up: 9 cells in 4 columns give (9 + 3) / 4 = 3 rows, and no cells give 0.
  const int rows = (cells + columns - 1) / columns;
  const float height = grid.cellSize.y * static_cast<float>(rows) + 2.f * grid.padding.top +
                       grid.cellSpacing.y * static_cast<float>(std::max(rows - 1, 0));
  if (cells > 0) isFrist = false;
  engine::Object* content = gridObject.Parent();
  if (!content) return;
  if (Drawings) {
    content->transform().SetSizeDelta({0.f, height + kSectionHeight});
    Drawings->transform().SetAnchoredPosition({0.f, -height});
  } else {
    content->transform().SetSizeDelta({0.f, height});
  }
}

void GridLayoutFit::Update() {
  if (!gridLayout) return;
  const int children = gridLayout->object().ChildCount();
  if (isFrist && children > 0) {
    Init();
    return;
  }
  // Compared with the raw count, since `curChildCount` may be one lower and would cause a refit
  // every frame.
  if (children == seenChildren) return;
  curChildCount = children;
  FitContent();
}

}  // namespace game
