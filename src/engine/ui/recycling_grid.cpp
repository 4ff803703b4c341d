/*
 * Shows a long list through a small pool of cells that move with the scrolling. `SetItems` sizes
 * the content for the full count, so the scroll range fits the list though few cells exist.
 * `Place` then finds the indices in sight, grows the pool if needed, and gives the missing items
 * to slots that have left the range. It runs again on each late update, where only cells that
 * changed item are refilled. An index of -1 marks a slot that shows nothing.
 */
#include "engine/ui/recycling_grid.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/behaviour_type.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/object.h"
#include "engine/ui/scroll_view.h"

namespace engine::ui {

REGISTER_BEHAVIOUR(RecyclingGrid);

int RecyclingGrid::ColumnCount() const {
  if (columns > 0) return columns;
  if (!scroll) return 1;
  const float width = scroll->transform().Size().x - padding.left - padding.right;
  const float step = cellSize.x + spacing.x;
  return step > 0.f ? std::max(1, static_cast<int>(std::floor((width + spacing.x) / step))) : 1;
}

Vec2 RecyclingGrid::CellTopLeft(int index) const {
  const int perRow = ColumnCount();
  return {padding.left + static_cast<float>(index % perRow) * (cellSize.x + spacing.x),
          padding.top + static_cast<float>(index / perRow) * (cellSize.y + spacing.y)};
}

void RecyclingGrid::SetItems(int itemCount, Fill fillCell) {
  count = std::max(itemCount, 0);
  fill = std::move(fillCell);
  if (!scroll || !scroll->content) return;
  const int rows = (count + ColumnCount() - 1) / ColumnCount();
  Transform& content = scroll->content->transform();
  const float height = padding.top + padding.bottom + static_cast<float>(rows) * cellSize.y +
                       static_cast<float>(std::max(rows - 1, 0)) * spacing.y;
  content.SetSize({content.Size().x, height});
  // The old indices belong to the previous list, so no slot may keep its cell's item.
  for (CellSlot& slot : slots) slot.index = -1;
  Place(true);
}

void RecyclingGrid::Refresh() { Place(true); }

Object* RecyclingGrid::CellFor(int index) const { return CellShowing(slots, index); }

void RecyclingGrid::ScrollTo(int index) {
  if (!scroll || count == 0) return;
  const float contentHeight = scroll->content ? scroll->content->transform().Size().y : 0.f;
  const float range = contentHeight - scroll->transform().Size().y;
  // Content that fits the window has nowhere to scroll, and a zero range must not reach the
  // division below.
  if (range <= 0.f) return;
  const float top = CellTopLeft(std::clamp(index, 0, count - 1)).y - padding.top;
  // Position 1 is the top and 0 the end: with a range of 800, a row at 200 gives 0.75, and rows
  // beyond 800 stop at 0.
  scroll->SetVerticalPosition(1.f - std::min(top, range) / range);
  Place(false);
}

void RecyclingGrid::LateUpdate() { Place(false); }

void RecyclingGrid::Place(bool refill) {
  if (!scroll || !scroll->content || !cellTemplate) return;
  Object& content = *scroll->content;
  const int perRow = ColumnCount();
  const float rowStep = cellSize.y + spacing.y;
  const float scrolled = content.transform().AnchoredPosition().y;
  const float window = scroll->transform().Size().y;
  // The rows in sight, and one more each way so that a fast scroll never shows a gap.
  const int firstRow = std::max(0, static_cast<int>(std::floor((scrolled - padding.top) / rowStep)) - 1);
  const int lastRow = static_cast<int>(std::ceil((scrolled + window - padding.top) / rowStep)) + 1;
  // With a row step of 100, no padding, 250 scrolled and a window of 300, the rows are 1 to 7. At
  // 2 columns that is index 2 up to, but not including, 16, cut to the count.
  const int first = firstRow * perRow;
  const int last = std::min(count, (lastRow + 1) * perRow);
  const int needed = std::max(last - first, 0);

  // The pool only grows; spare cells are hidden further down and wait for reuse.
  while (static_cast<int>(slots.size()) < needed) {
    Object& cell = Instantiate(*cellTemplate, &content);
    slots.push_back({&cell, -1});
  }
  // Cells that still show an item in sight keep it; the others take the items that lack a cell.
  std::vector<bool> shown(static_cast<std::size_t>(needed), false);
  for (CellSlot& slot : slots) {
    if (slot.index >= first && slot.index < last) {
      shown[static_cast<std::size_t>(slot.index - first)] = true;
    } else {
      slot.index = -1;
    }
  }
  // `next` only moves forward, so the pass hands out each missing index once.
  std::size_t next = 0;
  for (CellSlot& slot : slots) {
    if (!slot.cell) continue;
    const bool fresh = slot.index < 0;
    if (fresh) {
      while (next < shown.size() && shown[next]) ++next;
      if (next >= shown.size()) {
        slot.cell->SetActive(false);
        continue;
      }
      shown[next] = true;
      slot.index = first + static_cast<int>(next);
    }
    Object& cell = *slot.cell;
    cell.SetActive(true);
    RectLayout& rect = cell.transform().Layout();
    rect.anchorMin = rect.anchorMax = {0.f, 1.f};
    rect.sizeDelta = cellSize;
    const Vec2 topLeft = CellTopLeft(slot.index);
    rect.anchoredPosition = {topLeft.x + rect.pivot.x * cellSize.x, -(topLeft.y + (1.f - rect.pivot.y) * cellSize.y)};
    // The slot's index and the cell's rectangle are already set when the callback runs.
    if ((fresh || refill) && fill) Guard([&] { fill(cell, slot.index); });
  }
}

}  // namespace engine::ui
