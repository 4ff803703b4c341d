// Where the picture sits in the window: the frame scaled to fit, centred, with dark bars on the other two sides.
// It turns screen points (what events give: pixels from the window's top-left, y down) into canvas units and back.
#pragma once

#include "engine/core/math.h"

namespace engine::render {

/// The frame's logical width: canvas units across, whatever the window's size.
inline constexpr float kCanvasWidth = 1080.f;
/// The game's own aspect, width over height, for a window whose size nobody asked for.
inline constexpr float kDefaultAspect = 9.f / 16.f;

/// The canvas of a frame with that aspect: 1080 wide, as tall as the aspect makes it.
Vec2 CanvasSizeFor(Vec2 frameSize);

struct Letterbox {
  Vec2 windowSize{};
  /// In canvas units.
  Vec2 canvasSize{};
  /// The picture in whole window pixels, y up from the bottom-left: the GL viewport.
  Rect picture{};

  static Letterbox Fit(Vec2 windowSize, Vec2 canvasSize);

  /// Canvas units: y up, origin at the centre of the picture. Points on the bars fall outside the canvas.
  Vec2 ScreenToCanvas(Vec2 screen) const;
  Vec2 CanvasToScreen(Vec2 canvas) const;
  /// A rectangle of the canvas in window pixels, y up from the bottom-left, as GL's scissor takes it.
  Rect CanvasToPixels(const Rect& canvas) const;
  /// Window pixels per canvas unit.
  float Scale() const { return picture.Size().x / canvasSize.x; }
};

}  // namespace engine::render
