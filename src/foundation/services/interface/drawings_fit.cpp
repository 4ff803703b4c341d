/*
 * Derives the panel's anchored y from the number of owned items and the scroll position. `OnShow`
 * takes the measurements that `AnchoredY` relies on, and `Update` then places the panel again each
 * frame, so a changed item count moves it too. Without a grid both leave the panel alone.
 */
#include "foundation/services/interface/drawings_fit.h"

#include <cmath>

#include "engine/scene/behaviour_type.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "foundation/services/interface/device_info.h"
#include "lobby/collection/equip_view.h"
#include "lobby/shell/lobby_ui_controller.h"

namespace game {

REGISTER_BEHAVIOUR(DrawingsFit);

namespace {

/// Interface units between the grid's last row and the panel.
constexpr float kGapBelowGrid = 120.f;
/// Interface units a display cut-out takes from the top of the screen.
constexpr float kNotchHeight = 80.f;

}  // namespace

int DrawingsFit::Rows() const {
  const LobbyUIController* lobby = LobbyUIController::Instance.Get();
  const EquipView* view = lobby ? lobby->EquipView.Get() : nullptr;
  const int owned = view ? static_cast<int>(view->InBackEquips.size()) : 0;
  const int columns = std::max(1, gridView->ColumnCount());
  // Rounds up, so a part-filled row counts: 11 items in 5 columns give 15 / 5 = 3 rows.
  return (owned + columns - 1) / columns;
}

float DrawingsFit::ResultY() {
  const int rows = Rows();
  // Three rows of 200 with a spacing of 10 and a top padding of 20 take 600 + 20 + 20 = 640; from
  // a `curY` of 0 the panel then stands at -760.
  const float offsetY = gridView->cellSize.x * static_cast<float>(rows) +
                        (gridView->padding.top + gridView->cellSpacing.y * static_cast<float>(rows - 1));
  return curY - offsetY - kGapBelowGrid;
}

// Turns the scroll view's position round, so that 0 is the top; without a scroll view the panel
// stays at its top place.
float DrawingsFit::ScrollValue() const { return scrollbar ? 1.f - scrollbar->VerticalPosition() : 0.f; }

float DrawingsFit::AnchoredY(float scrollValue) {
  const float reslutsY = ResultY();
  const float notch = DeviceInfo::IsNotch() ? kNotchHeight : 0.f;
  // With a result of -760 and a `scale` of 800 the travel is |760 - 280| = 480, so the panel goes
  // from -760 at the top to -280 at full scroll.
  return reslutsY + scrollValue * std::abs(std::abs(reslutsY) - std::abs(scale * 0.5f - kGapBelowGrid - notch));
}

void DrawingsFit::OnShow() {
  if (!gridView) return;
  // The child index used below is counted after this move, so changing the order could measure
  // another object.
  object().SetAsLastSibling();
  if (!measured) {
    measured = true;
    if (engine::Object* parent = object().Parent(); parent && parent->ChildCount() > 1) {
      engine::Object& row = parent->Child(1);
      if (row.ChildCount() > 0) curY = row.Child(0).transform().LocalPosition().y;
    }
  }
  scale = engine::ui::Canvas::FrameSize().y - std::abs(gridView->transform().Size().y);
  transform().SetAnchoredPosition({transform().AnchoredPosition().x, ResultY()});
  if (ScrollValue() == 0.f) return;
  transform().SetAnchoredPosition({transform().AnchoredPosition().x, AnchoredY(ScrollValue())});
}

void DrawingsFit::Update() {
  if (!gridView) return;
  transform().SetAnchoredPosition({transform().AnchoredPosition().x, AnchoredY(ScrollValue())});
}

}  // namespace game
