/*
 * Fits a canvas into a window at one scale for both axes, then maps points through the resulting
 * pixel rectangle. The conversions use that rounded rectangle, not the exact scale, so they match
 * the viewport.
 */
#include "engine/render/letterbox.h"

#include <glm/common.hpp>

namespace engine::render {

Vec2 CanvasSizeFor(Vec2 frameSize) {
  const float aspect = frameSize.x > 0.f && frameSize.y > 0.f ? frameSize.x / frameSize.y : kDefaultAspect;
  return {kCanvasWidth, kCanvasWidth / aspect};
}

// A 1000x960 window and a 1080x1920 canvas give the scale 0.5, a 540x960 picture and the corner
// (230, 0). The size stays at least one pixel, so ScreenToCanvas never divides by zero.
Letterbox Letterbox::Fit(Vec2 windowSize, Vec2 canvasSize) {
  const float scale = std::min(windowSize.x / canvasSize.x, windowSize.y / canvasSize.y);
  // Whole pixels, so that the viewport and every conversion agree to the pixel.
  const Vec2 size = glm::max(glm::round(canvasSize * scale), Vec2(1.f));
  const Vec2 corner = glm::floor((windowSize - size) * 0.5f);
  return {windowSize, canvasSize, {corner, corner + size}};
}

Vec2 Letterbox::ScreenToCanvas(Vec2 screen) const {
  const Vec2 pixel{screen.x, windowSize.y - screen.y};
  return (pixel - picture.min) / picture.Size() * canvasSize - canvasSize * 0.5f;
}

Vec2 Letterbox::CanvasToScreen(Vec2 canvas) const {
  const Vec2 pixel = picture.min + (canvas + canvasSize * 0.5f) / canvasSize * picture.Size();
  return {pixel.x, windowSize.y - pixel.y};
}

Rect Letterbox::CanvasToPixels(const Rect& canvas) const {
  const auto toPixel = [&](Vec2 point) {
    return picture.min + (point + canvasSize * 0.5f) / canvasSize * picture.Size();
  };
  return {glm::round(toPixel(canvas.min)), glm::round(toPixel(canvas.max))};
}

}  // namespace engine::render
