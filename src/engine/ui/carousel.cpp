/*
 * Recycles a handful of cells along a moving row and keeps track of the selected item. SelectCell
 * and the end of a drag both go through SlideTo, whose tween ends in Arrive, where the selection
 * changes and the waiting actions run. Place works from where the row stands, so drags and slides
 * just move the row and LateUpdate brings the cells after it.
 */
#include "engine/ui/carousel.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/behaviour_type.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"

namespace engine::ui {

REGISTER_BEHAVIOUR(Carousel);

namespace {

// Cells on each side of the middle that stay made, so that a swipe never shows a gap.
constexpr int kCellsAside = 2;

}  // namespace

void Carousel::SetItems(int itemCount, Fill fillCell) {
  count = std::max(itemCount, 0);
  fill = std::move(fillCell);
  for (CellSlot& slot : slots) slot.index = -1;
  if (selected >= count) selected = kNone;
  Place(true);
}

void Carousel::Refresh() { Place(true); }

Object* Carousel::CellFor(int index) const { return CellShowing(slots, index); }

void Carousel::SelectCell(int index, Action done) {
  if (index < 0 || index >= count || index == selected) return;
  if (done) pending.push_back(std::move(done));
  SlideTo(index);
}

void Carousel::SlideTo(int index) {
  if (!content) return;
  sliding = index;
  tween::KillTarget(content->transform());
  tween::AnchoredPosition(content->transform(), {OffsetOf(index), content->transform().AnchoredPosition().y},
                          slideSeconds)
      .Ease(Ease::OutCubic)
      .OnComplete(this, &Carousel::Arrive);
}

void Carousel::Arrive() {
  // Cleared before the handler runs, so a handler that selects another cell can start a new slide
  // without it being wiped here.
  const int arrived = std::exchange(sliding, kNone);
  if (arrived != kNone && arrived != selected) {
    selected = arrived;
    onSelectionChanged(selected);
  }
  // Completions run after the handler, even when a drag ended the slide early.
  for (const Action& done : std::exchange(pending, {})) done();
}

void Carousel::OnBeginDrag(const PointerEvent&) {
  if (!content) return;
  dragging = true;
  // `sliding` is kept: the release then counts from the cell the row was heading for.
  tween::KillTarget(content->transform());
  dragStart = content->transform().AnchoredPosition().x;
}

void Carousel::OnDrag(const PointerEvent& event) {
  if (!dragging || !content) return;
  Transform& row = content->transform();
  row.SetAnchoredPosition({row.AnchoredPosition().x + event.delta.x, row.AnchoredPosition().y});
}

void Carousel::OnEndDrag(const PointerEvent&) {
  if (!dragging || !content || count == 0) return;
  dragging = false;
  const float moved = content->transform().AnchoredPosition().x - dragStart;
  const int from = sliding != kNone ? sliding : std::max(selected, 0);
  int target = from;
  // With a step of 600 and a share of 0.2, a swipe of -100 slides back, -150 moves one cell and
  // -1000 rounds to two.
  if (moved < -swipeShare * cellStep) target = from + std::max(1, static_cast<int>(std::round(-moved / cellStep)));
  if (moved > swipeShare * cellStep) target = from - std::max(1, static_cast<int>(std::round(moved / cellStep)));
  SlideTo(std::clamp(target, 0, count - 1));
}

void Carousel::OnPointerClick(const PointerEvent& event) {
  for (const CellSlot& slot : slots) {
    if (!slot.cell || slot.index < 0 || !slot.cell->ActiveInHierarchy()) continue;
    Vec2 corners[4];
    slot.cell->transform().WorldCorners(corners);
    if (Rect{corners[0], corners[2]}.Contains(event.position)) {
      SelectCell(slot.index);
      return;
    }
  }
}

void Carousel::LateUpdate() { Place(false); }

void Carousel::Place(bool redraw) {
  if (!content || !cellTemplate) return;
  const float offset = content->transform().AnchoredPosition().x;
  // A row at -1300 with a step of 600 has item 2 in the middle, so items 0 to 4 are kept if there
  // are that many.
  const int middle = static_cast<int>(std::round(-offset / cellStep));
  const int first = std::max(0, middle - kCellsAside);
  const int last = std::min(count, middle + kCellsAside + 1);
  while (static_cast<int>(slots.size()) < 2 * kCellsAside + 1) {
    slots.push_back({&Instantiate(*cellTemplate, content.Get()), -1});
  }
  // Slots outside the window are freed first. The next loop uses its search result unchecked and
  // relies on this: the window is at most five items wide, and there are five slots.
  for (CellSlot& slot : slots) {
    if (slot.index < first || slot.index >= last) slot.index = -1;
  }
  for (int index = first; index < last; ++index) {
    if (CellFor(index)) continue;
    const auto free = std::ranges::find(slots, -1, &CellSlot::index);
    free->index = index;
    // Opposite to the row's offset: with a step of 600, cell 2 sits at 1200, and a row at -1200
    // brings it to the middle.
    free->cell->transform().SetAnchoredPosition({-OffsetOf(index), 0.f});
    free->cell->SetActive(true);
    if (fill) Guard([&] { fill(*free->cell, index); });
  }
  for (CellSlot& slot : slots) {
    if (!slot.cell) continue;
    if (slot.index < 0) {
      slot.cell->SetActive(false);
    } else if (redraw && fill) {
      Guard([&] { fill(*slot.cell, slot.index); });
    }
  }
}

}  // namespace engine::ui
