// The interface's roots and containers: a canvas is drawn in tree order with the interface camera; a group fades
// and locks what is below it; a mask clips its subtree, for drawing and for touches alike.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

namespace engine::render {
class DrawList;
}

namespace engine::ui {

/// The root of an interface: 1080 units wide, as tall as the frame, y up, the origin in the middle.
class Canvas : public Behaviour {
 public:
  /// Higher canvases draw over lower ones and take touches first.
  int sortingOrder = 0;
  /// Window pixels per unit of this canvas. 0 takes the frame's own fit, 1080 units across; another value lays the
  /// canvas out larger or smaller and scales it to cover the same picture.
  float scaleFactor = 0.f;
  FIELDS(sortingOrder, scaleFactor)

  /// The canvas size of the frame, which the game sets when its window opens.
  static Vec2 FrameSize();
  static void SetFrameSize(Vec2 size);
  /// Window pixels per frame unit of the open window's picture; 1 with none.
  static float FitScale();
  /// Fills the frame at this canvas's scale factor: what every draw does, and a change of it is seen at once.
  void Fit();

 protected:
  void OnCreate() override;
};

/// Fades its subtree and can keep it from taking touches.
class CanvasGroup : public Behaviour {
 public:
  float alpha = 1.f;
  /// Buttons below work.
  bool interactable = true;
  /// Graphics below can be hit at all.
  bool blocksRaycasts = true;
  FIELDS(alpha, interactable, blocksRaycasts)
};

/// Clips its subtree to its own rectangle.
class RectMask : public Behaviour {};

/// Adds the interface of every shown canvas, lowest sorting order first, then the immediate-mode overlay over them
/// all; the rest is left for the world.
void DrawInterface(render::DrawList& list);
/// The world's drawables: those under no canvas.
void DrawWorld(render::DrawList& list);

/// Whether the canvas groups above an object let it take input.
bool GroupInteractable(const Object& object);
/// The clip in canvas units that the masks above an object give it; the whole plane when there is none.
Rect ClipOf(const Object& object);

}  // namespace engine::ui
