/*
 * Holds a map to the canvas and its inverse, from which every conversion follows.
 */
#include "engine/render/camera.h"

namespace engine::render {

Camera::Camera(const Affine& toCanvas, Vec2 canvasSize)
    : toCanvas(toCanvas), fromCanvas(toCanvas.Inverse()), canvasSize(canvasSize) {}

Camera Camera::World(Vec2 position, float orthographicSize, Vec2 canvasSize) {
  // A canvas 1920 high with orthographicSize 5 gives 192 canvas units per world unit.
  const float unitsPerWorld = canvasSize.y / (2.f * orthographicSize);
  return {{{unitsPerWorld, 0.f}, {0.f, unitsPerWorld}, -position * unitsPerWorld}, canvasSize};
}

Camera Camera::Interface(Vec2 canvasSize) { return {Affine{}, canvasSize}; }

Rect Camera::Visible() const {
  const Vec2 half = canvasSize * 0.5f;
  return {FromCanvas(-half), FromCanvas(half)};
}

Affine Camera::ToClip() const {
  // At a width of 1080, the right edge x = 540 becomes 1.
  const Vec2 scale = 2.f / canvasSize;
  return Affine{{scale.x, 0.f}, {0.f, scale.y}, {0.f, 0.f}} * toCanvas;
}

}  // namespace engine::render
