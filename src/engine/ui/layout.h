// Layout groups place their shown children in a row, a column or a grid. They ignore the children's scale, skip
// hidden children, and lay out again whenever asked (`Rebuild`), so their results can be read at once.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

namespace engine::ui {

/// Where the block of children sits inside the padding: 0 left or bottom, 0.5 middle, 1 right or top.
struct Alignment {
  float x = 0.5f;
  float y = 0.5f;
  FIELDS(x, y)
};

struct Padding {
  float left = 0.f, right = 0.f, top = 0.f, bottom = 0.f;
  FIELDS(left, right, top, bottom)
};

class LayoutGroup : public Behaviour {
 public:
  Padding padding;
  float spacing = 0.f;
  Alignment childAlignment;
  /// Grows or shrinks the container along the layout to hold the children.
  bool fitContent = false;
  FIELDS(padding, spacing, childAlignment, fitContent)

  /// Places the children now.
  virtual void Rebuild() = 0;

 protected:
  void LateUpdate() override { Rebuild(); }
  void OnShow() override { Rebuild(); }
};

/// A row, left to right.
class HorizontalLayout : public LayoutGroup {
 public:
  void Rebuild() override;
};

/// A column, top to bottom.
class VerticalLayout : public LayoutGroup {
 public:
  void Rebuild() override;
};

/// Cells of one size, row by row from the top left, `columns` to a row (0: as many as fit).
class GridLayout : public LayoutGroup {
 public:
  Vec2 cellSize{100.f, 100.f};
  Vec2 cellSpacing{};
  int columns = 0;
  FIELDS_FROM(LayoutGroup, cellSize, cellSpacing, columns)

  void Rebuild() override;
  /// Columns in use for the container's width now; never 0.
  int ColumnCount() const;
};

/// Lays out every group in and under `object` now, innermost first.
void RebuildLayouts(Object& object);

}  // namespace engine::ui
