// A row of cells, one in the middle at a time: a swipe moves to the next, a tap on a cell selects it, and selecting
// by code slides there. The selection starts at none, so the first selection always tells its handler.
#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/core/fields.h"
#include "engine/ui/cell_slots.h"
#include "engine/ui/pointer.h"

namespace engine::ui {

class Carousel : public PointerHandler {
 public:
  /// The row that moves; the cells are its children.
  Ref<Object> content;
  /// A hidden object that the cells are copies of.
  Ref<Object> cellTemplate;
  /// From one cell's middle to the next.
  float cellStep = 600.f;
  float slideSeconds = 0.35f;
  /// How far past the middle a swipe must go to move on, as a share of a step.
  float swipeShare = 0.2f;
  FIELDS(content, cellTemplate, cellStep, slideSeconds, swipeShare)

  static constexpr int kNone = -1;

  /// Draws a cell with its item; it is dropped with its owner: `{this, &HeroScreen::FillCell}`.
  using Fill = Callback<Object&, int>;
  /// One cell for each item; `fill` draws a cell each time it comes into sight and when asked.
  void SetItems(int count, Fill fill);
  int ItemCount() const { return count; }
  int Selected() const { return selected; }
  /// Slides to that cell; at the end sets the index, tells the handler, then runs `done`. The cell already selected,
  /// or one outside the list, does nothing and runs nothing.
  void SelectCell(int index, Action done = {});
  /// Draws every cell in sight again.
  void Refresh();
  Object* CellFor(int index) const;

  /// Each change of the selected index.
  Signal<int> onSelectionChanged;

  bool TakesDrags() const override { return true; }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void LateUpdate() override;

 private:
  float OffsetOf(int index) const { return -static_cast<float>(index) * cellStep; }
  void SlideTo(int index);
  void Arrive();
  void Place(bool redraw);

  std::vector<CellSlot> slots;
  Fill fill;
  int count = 0;
  int selected = kNone;
  int sliding = kNone;
  std::vector<Action> pending;
  bool dragging = false;
  float dragStart = 0.f;
};

}  // namespace engine::ui
