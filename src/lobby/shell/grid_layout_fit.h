// Spreads a grid of cells over the whole canvas width and sizes the scroll content above it to the rows it holds.
// The columns are as many cells as fit in the width, less one, and the gaps between them take up the rest; a hidden
// first child (a cell template) or a section placed under the grid is not counted as a cell. Cells added later are
// fitted on the next frame.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Object;
}
namespace engine::ui {
class GridLayout;
}

namespace game {

class GridLayoutFit : public engine::Behaviour {
 public:
  /// The room left below the last row for the section under the grid.
  static constexpr float kSectionHeight = 420.f;

  engine::Ref<engine::ui::GridLayout> gridLayout;
  /// The scene's "Canvas", found when the component starts or is shown without one.
  engine::Ref<engine::Object> canvas;
  /// A section placed under the grid; none by default.
  engine::Ref<engine::Object> Drawings;
  /// Columns.
  int Number = 0;
  /// The cells counted at the last fit.
  int curChildCount = 0;
  /// Until the first fit with cells.
  bool isFrist = true;
  FIELDS(gridLayout, canvas, Drawings, Number, curChildCount, isFrist)

  /// Columns and gaps for the canvas width, then the content.
  void Init();
  /// The content's height for the cells counted.
  void FitContent();

 protected:
  void OnShow() override;
  void OnStart() override;
  void Update() override;

 private:
  /// The grid's children at the last fit, cells or not.
  int seenChildren = -1;
};

}  // namespace game
