// A 2D orthographic view. Each camera maps its own units onto the canvas (1080 wide, y up, origin at the centre of the
// frame); the world's camera follows a position, the interface's camera is the canvas itself.
#pragma once

#include "engine/core/math.h"
#include "engine/render/letterbox.h"

namespace engine::render {

class Camera {
 public:
  /// Centred on `position`, showing `orthographicSize` world units above it and below it; the width follows the canvas.
  static Camera World(Vec2 position, float orthographicSize, Vec2 canvasSize);
  /// The interface's: canvas units as they are.
  static Camera Interface(Vec2 canvasSize);

  Vec2 ToCanvas(Vec2 point) const { return toCanvas.Point(point); }
  Vec2 FromCanvas(Vec2 canvas) const { return fromCanvas.Point(canvas); }
  Vec2 ToScreen(const Letterbox& letterbox, Vec2 point) const { return letterbox.CanvasToScreen(ToCanvas(point)); }
  Vec2 FromScreen(const Letterbox& letterbox, Vec2 screen) const {
    return FromCanvas(letterbox.ScreenToCanvas(screen));
  }

  /// What the frame shows, in this camera's units.
  Rect Visible() const;
  /// This camera's units to GL's clip space, -1..1 across the frame.
  Affine ToClip() const;
  /// A rectangle of this camera's units on the canvas; cameras neither turn nor mirror, so it stays a rectangle.
  Rect RectToCanvas(const Rect& rect) const { return {ToCanvas(rect.min), ToCanvas(rect.max)}; }
  Vec2 CanvasSize() const { return canvasSize; }

 private:
  Camera(const Affine& toCanvas, Vec2 canvasSize);

  Affine toCanvas;
  Affine fromCanvas;
  Vec2 canvasSize{};
};

}  // namespace engine::render
