// A long list in a scroll view with few objects: cells of one template are made for the rows in sight and reused as
// the list scrolls, each filled again with the item it now shows.
#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/cell_slots.h"
#include "engine/ui/layout.h"

namespace engine::ui {

class ScrollView;

class RecyclingGrid : public Behaviour {
 public:
  Ref<ScrollView> scroll;
  /// A hidden object that the cells are copies of.
  Ref<Object> cellTemplate;
  Vec2 cellSize{200.f, 200.f};
  Vec2 spacing{};
  Padding padding;
  /// Cells to a row; 0: as many as fit.
  int columns = 0;
  FIELDS(scroll, cellTemplate, cellSize, spacing, padding, columns)

  /// Fills a cell with the item at an index. It is dropped with its owner: `{this, &ShopScreen::FillCell}`.
  using Fill = Callback<Object&, int>;

  /// Shows `count` items from the top; each cell in sight is filled at once.
  void SetItems(int count, Fill fill);
  /// Fills every cell in sight again.
  void Refresh();
  int ItemCount() const { return count; }
  int ColumnCount() const;
  /// The cell showing that item, if it is in sight.
  Object* CellFor(int index) const;
  /// Scrolls so that the item's row is at the top, as far as the list allows.
  void ScrollTo(int index);

 protected:
  void LateUpdate() override;

 private:
  void Place(bool refill);
  Vec2 CellTopLeft(int index) const;

  std::vector<CellSlot> slots;
  Fill fill;
  int count = 0;
};

}  // namespace engine::ui
