// A graphic whose shape its subclass builds: quads of any four corners and triangles in its own space. The shape is
// rebuilt only after `SetDirty`.
#pragma once

#include <array>
#include <vector>

#include "engine/ui/graphic.h"

namespace engine::ui {

class MeshGraphic : public Graphic {
 public:
  struct Shape {
    /// Lower left, lower right, upper left, upper right; a triangle repeats its last corner.
    std::vector<std::array<Vec2, 4>> quads;

    void Quad(Vec2 lowerLeft, Vec2 lowerRight, Vec2 upperLeft, Vec2 upperRight) {
      quads.push_back({lowerLeft, lowerRight, upperLeft, upperRight});
    }
    void Triangle(Vec2 a, Vec2 b, Vec2 c) { quads.push_back({a, b, c, c}); }
  };

  /// Asks for the shape to be built again before the next frame is drawn.
  void SetDirty() { dirty = true; }
  void Draw(render::DrawList& list) override;

 protected:
  virtual void FillShape(Shape& shape) = 0;

 private:
  Shape shape;
  bool dirty = true;
};

}  // namespace engine::ui
