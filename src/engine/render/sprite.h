// A named picture in an atlas, as the content compiler packed it: where it lies, its size, its pivot, its nine-slice
// border and, for a sprite sheet, its grid of cells. Sprites live for the program's life; hold them by `Ref`.
#pragma once

#include <glm/ext/vector_int2.hpp>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/texture.h"

namespace engine {
struct Node;
}

namespace engine::render {

struct Sprite : public Tracked {
  std::string name;
  Ref<Texture> texture;
  /// Its place in the atlas, 0..1, v up from the atlas's lower edge.
  Rect uv{};
  /// Pixels.
  Vec2 size{};
  /// 0..1 of the size, y up.
  Vec2 pivot{0.5f, 0.5f};
  /// Left, bottom, right, top, in pixels; all zero when it is not sliced.
  Vec4 border{};
  /// Columns and rows of a sprite sheet; one cell for a plain sprite.
  glm::ivec2 cells{1, 1};

  bool IsSliced() const { return border != Vec4(0.f); }
  int CellCount() const { return cells.x * cells.y; }
  /// Pixels of one cell.
  Vec2 CellSize() const { return size / Vec2(cells); }
  /// One pixel a unit, placed around the pivot: the rectangle of the sprite (or one cell) drawn at its own size.
  Rect PixelRect() const;
  /// A cell's place in the atlas; cells count along rows from the top-left. Throws for a bad index.
  Rect CellUv(int index) const;
};

/// Null when the content has no such sprite.
const Sprite* FindSprite(std::string_view name);
/// Throws an engine error when the content has no such sprite.
const Sprite& GetSprite(std::string_view name);
/// Refuses a document's sprite name that the mounted art lacks; an empty name is none. With no art mounted there is
/// nothing to check against.
void CheckSpriteName(const Node& name);

}  // namespace engine::render
