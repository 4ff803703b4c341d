// Immediate-mode drawing over the whole interface: a behaviour that paints a few lines each frame without widgets of
// its own (a development read-out, say) derives from `OverlayPainter`. The lines are laid out anew every frame and
// drawn after every canvas, so nothing covers them; they take no touches.
#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

namespace engine::render {
class DrawList;
}

namespace engine::ui {

/// What a painter is given for one frame.
class Overlay {
 public:
  Overlay(render::DrawList& list, float order) : list(list), order(order) {}

  /// One line in a box placed from the frame's top-left corner, y down, in canvas units; the text starts at the box's
  /// top-left and is `size` units high, with no outline.
  void Label(Rect box, std::string_view text, Color color, float size);

 private:
  render::DrawList& list;
  float order;
};

class OverlayPainter : public Behaviour {
 public:
  /// Called during the frame's draw, after the interface, while the painter is shown.
  virtual void OnOverlay(Overlay& overlay) = 0;
};

/// Runs every shown painter, in the order the scenes hold them, drawing over everything of lower `order`.
void DrawOverlay(render::DrawList& list, float order);

}  // namespace engine::ui
