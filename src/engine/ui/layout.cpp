/*
 * Works out child rectangles from the container's size, padding and alignment, and writes them
 * straight into each child's layout. Rows and columns share `Line`, which takes the axis as a
 * parameter, while the grid does its own arithmetic on cells of one size. Both fit the container
 * first, because alignment is measured against its final size. `RebuildLayouts` goes through a
 * subtree children first, so a parent measures children that are already fitted.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"

namespace engine::ui {

REGISTER_BEHAVIOUR(HorizontalLayout);
REGISTER_BEHAVIOUR(VerticalLayout);
REGISTER_BEHAVIOUR(GridLayout);

namespace {

/// The children a layout places: the shown ones, in sibling order.
std::vector<Object*> Placed(const Object& container) {
  std::vector<Object*> placed;
  for (int i = 0; i < container.ChildCount(); ++i) {
    Object& child = container.Child(i);
    if (child.ActiveSelf()) placed.push_back(&child);
  }
  return placed;
}

/// Puts a child's rectangle of `size` with its top-left corner at `topLeft`, measured from the container's top-left.
void PlaceAt(Object& child, Vec2 topLeft, Vec2 size) {
  RectLayout& rect = child.transform().Layout();
  rect.anchorMin = rect.anchorMax = {0.f, 1.f};
  rect.sizeDelta = size;
  // The anchors sit at the parent's top-left with y upwards, so the downward offset is negated. A
  // 100 by 40 child with pivot (0.5, 0.5) and top-left (10, 20) goes to (60, -40).
  rect.anchoredPosition = {topLeft.x + rect.pivot.x * size.x, -(topLeft.y + (1.f - rect.pivot.y) * size.y)};
}

void Fit(Transform& container, int axis, float length) {
  Vec2 size = container.Size();
  size[axis] = length;
  container.SetSize(size);
}

/// A row or a column: `axis` 0 lays along x, 1 along y (downwards).
void Line(LayoutGroup& group, int axis) {
  Transform& container = group.transform();
  const std::vector<Object*> children = Placed(group.object());
  const Padding& padding = group.padding;
  const Vec2 leading{padding.left, padding.top};
  const Vec2 trailing{padding.right, padding.bottom};

  std::vector<Vec2> sizes;
  float total = 0.f;
  for (Object* child : children) {
    sizes.push_back(child->transform().Size());
    total += sizes.back()[axis];
  }
  // Three children have two gaps. The floor of 1 keeps the unsigned subtraction from wrapping when
  // there are none.
  total += group.spacing * static_cast<float>(std::max<std::size_t>(children.size(), 1) - 1);
  if (group.fitContent) Fit(container, axis, total + leading[axis] + trailing[axis]);

  const Vec2 inner = container.Size() - leading - trailing;
  // Alignment counts from the top for the vertical axis, where the layout runs downwards.
  const Vec2 share{group.childAlignment.x, 1.f - group.childAlignment.y};
  // With 300 inside, a total of 200 and a share of 0.5, the row starts 50 past the padding.
  // Children that overflow make the spare length negative, so they spill out by the same share.
  float along = leading[axis] + (inner[axis] - total) * share[axis];
  const int across = 1 - axis;
  for (std::size_t i = 0; i < children.size(); ++i) {
    Vec2 topLeft;
    topLeft[axis] = along;
    topLeft[across] = leading[across] + (inner[across] - sizes[i][across]) * share[across];
    PlaceAt(*children[i], topLeft, sizes[i]);
    along += sizes[i][axis] + group.spacing;
  }
}

}  // namespace

void HorizontalLayout::Rebuild() { Line(*this, 0); }

void VerticalLayout::Rebuild() { Line(*this, 1); }

int GridLayout::ColumnCount() const {
  if (columns > 0) return columns;
  const float width = transform().Size().x - padding.left - padding.right;
  const float step = cellSize.x + cellSpacing.x;
  // One gap is added to the width because the last cell has none after it: 320 wide, cells of 100
  // and gaps of 10 give floor(330 / 110) = 3. `Rebuild` divides by the result, so it stays at
  // least 1.
  return step > 0.f ? std::max(1, static_cast<int>(std::floor((width + cellSpacing.x) / step))) : 1;
}

void GridLayout::Rebuild() {
  const std::vector<Object*> children = Placed(object());
  const int perRow = ColumnCount();
  // Rounds up: 7 children at 3 to a row need 3 rows.
  const int rows = (static_cast<int>(children.size()) + perRow - 1) / perRow;
  if (fitContent) {
    const float height =
        static_cast<float>(rows) * cellSize.y + static_cast<float>(std::max(rows - 1, 0)) * cellSpacing.y;
    Fit(transform(), 1, height + padding.top + padding.bottom);
  }
  // With fewer children than columns, only the columns in use are aligned.
  const int used = std::min(perRow, static_cast<int>(children.size()));
  const float width = static_cast<float>(used) * cellSize.x + static_cast<float>(std::max(used - 1, 0)) * cellSpacing.x;
  const float inner = transform().Size().x - padding.left - padding.right;
  const float left = padding.left + (inner - width) * childAlignment.x;
  for (std::size_t i = 0; i < children.size(); ++i) {
    const int column = static_cast<int>(i) % perRow;
    const int row = static_cast<int>(i) / perRow;
    PlaceAt(*children[i],
            {left + static_cast<float>(column) * (cellSize.x + cellSpacing.x),
             padding.top + static_cast<float>(row) * (cellSize.y + cellSpacing.y)},
            cellSize);
  }
}

void RebuildLayouts(Object& object) {
  for (int i = 0; i < object.ChildCount(); ++i) RebuildLayouts(object.Child(i));
  for (const auto& behaviour : object.Behaviours()) {
    if (auto* group = dynamic_cast<LayoutGroup*>(behaviour.get()); group && behaviour->IsAlive()) group->Rebuild();
  }
}

}  // namespace engine::ui
