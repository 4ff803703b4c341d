// Keeps the blueprint panel of the equipment view just below the last row of the equipment grid, and moves it
// with the grid as it scrolls.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine::ui {
class GridLayout;
class ScrollView;
}  // namespace engine::ui

namespace game {

class DrawingsFit : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::GridLayout> gridView;
  engine::Ref<engine::ui::ScrollView> scrollbar;
  FIELDS(gridView, scrollbar)

  /// The anchored y the panel takes at the given scroll value, 0 at the top.
  float AnchoredY(float scrollValue);

 protected:
  void OnShow() override;
  void Update() override;

 private:
  /// Rows of the owned equipment in the grid.
  int Rows() const;
  float ResultY();
  float ScrollValue() const;

  bool measured = false;
  /// The local y of the first row, measured at the first showing.
  float curY = 0.f;
  /// Canvas height less the grid's, from the last showing.
  float scale = 0.f;
};

}  // namespace game
