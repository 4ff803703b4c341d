/*
 * Flattens quads, nine-slices, free corners and instances into two arrays: items, which hold
 * drawing state and a range, and the quads those ranges index. Whatever is not dropped on the way
 * ends in Append, which extends the last item or opens a new one, so each item's quads lie side by
 * side. Restyle relies on that to edit the tail of the list in place, then seals it.
 */
#include "engine/render/draw_list.h"

#include <array>

#include "engine/render/sprite.h"

namespace engine::render {
namespace {

/// The map that takes the unit square onto `rect`.
Affine Spanning(const Rect& rect) {
  const Vec2 size = rect.Size();
  return {{size.x, 0.f}, {0.f, size.y}, rect.min};
}

// The size keeps its sign: u from 0.75 to 0.5 gives a width of -0.25, which mirrors.
Vec4 UvVector(const Rect& uv) { return {uv.max.x - uv.min.x, uv.max.y - uv.min.y, uv.min.x, uv.min.y}; }

/// The edges of the three pieces along one axis: two borders, shrunk in proportion when they would overlap.
std::array<float, 4> Cuts(float from, float to, float before, float after) {
  // Borders of 20 and 40 on a length of 30 shrink by 0.5, giving cuts at 0, 10, 10 and 30: the
  // middle is empty and Add drops it.
  const float shrink = before + after > to - from ? Fraction(to - from, before + after) : 1.f;
  return {from, from + before * shrink, to - after * shrink, to};
}

/// The same cuts in a texture range that may run backwards; the borders are fractions of the whole.
std::array<float, 4> UvCuts(float from, float to, float before, float after) {
  return {from, Lerp(from, to, before), Lerp(from, to, 1.f - after), to};
}

}  // namespace

Quad Quad::Of(const Sprite& sprite, int cell) {
  return {.texture = sprite.texture.Get(), .local = sprite.PixelRect(), .uv = sprite.CellUv(cell)};
}

void DrawList::Clear() {
  items.clear();
  quads.clear();
  // Left at its old value, this would make Append open a new item for every quad until the list
  // outgrew the old count.
  sealedItems = 0;
}

void DrawList::Add(const Quad& quad) {
  if (quad.color.a <= 0.f || quad.local.IsEmpty()) return;
  const Affine corners = quad.placement * Spanning(quad.local);
  // A placement that flattens the quad to a line or a point leaves nothing to draw.
  if (corners.Determinant() == 0.f) return;
  Append({quad.order, quad.texture, quad.material, quad.clip}, corners, UvVector(quad.uv), quad.color);
}

void DrawList::AddNineSlice(const Quad& quad, const Vec4& border, Vec2 sourceSize, float borderScale) {
  const std::array<float, 4> xs =
      Cuts(quad.local.min.x, quad.local.max.x, border.x * borderScale, border.z * borderScale);
  const std::array<float, 4> ys =
      Cuts(quad.local.min.y, quad.local.max.y, border.y * borderScale, border.w * borderScale);
  // Texture cuts use the border in source pixels, without `borderScale`, which changes only the
  // size drawn.
  const std::array<float, 4> us =
      UvCuts(quad.uv.min.x, quad.uv.max.x, Fraction(border.x, sourceSize.x), Fraction(border.z, sourceSize.x));
  const std::array<float, 4> vs =
      UvCuts(quad.uv.min.y, quad.uv.max.y, Fraction(border.y, sourceSize.y), Fraction(border.w, sourceSize.y));
  Quad piece = quad;
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      piece.local = {{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}};
      piece.uv = {{us[column], vs[row]}, {us[column + 1], vs[row + 1]}};
      Add(piece);
    }
  }
}

void DrawList::AddNineSlice(const Quad& quad, const Sprite& sprite, float borderScale) {
  AddNineSlice(quad, sprite.border, sprite.size, borderScale);
}

void DrawList::AddCorners(const Quad& style, const Vec2 (&corners)[4]) {
  if (style.color.a <= 0.f) return;
  const Affine shape{corners[1] - corners[0], corners[2] - corners[0], corners[0]};
  Append({style.order, style.texture, style.material, style.clip}, style.placement * shape, UvVector(style.uv),
         style.color);
  // The shape alone puts the fourth corner at corners[1] + corners[2] - corners[0]; the twist is
  // what remains. Corners (0, 0), (2, 0), (0, 2), (3, 3) leave (1, 1), and a parallelogram leaves
  // zero. It is a difference of points, so it is mapped as a direction, without the placement's
  // offset.
  const Vec2 twist = style.placement.Direction(corners[3] - corners[1] - corners[2] + corners[0]);
  quads.back().twist = twist;
}

void DrawList::Restyle(int firstItem, float order, const Rect& clip, float alpha) {
  for (std::size_t i = static_cast<std::size_t>(firstItem); i < items.size(); ++i) {
    DrawItem& item = items[i];
    // Restyles nest: an outer call replaces the order, while clips intersect and alphas multiply,
    // so 0.5 within 0.5 ends at 0.25.
    item.order = order;
    item.clip = item.clip.Intersection(clip);
    if (alpha == 1.f) continue;
    for (int quad = item.first; quad < item.first + item.count; ++quad)
      quads[static_cast<std::size_t>(quad)].color.a *= alpha;
  }
  sealedItems = items.size();
}

void DrawList::AddInstanced(const InstancedBatch& batch, std::span<const SpriteInstance> instances) {
  const Affine mesh = Spanning(batch.mesh);
  const DrawItem item{batch.order, batch.texture, batch.material, batch.clip};
  // Unlike Add, this keeps instances with no alpha or area.
  for (const SpriteInstance& instance : instances) Append(item, instance.placement * mesh, instance.uv, instance.color);
}

void DrawList::Append(const DrawItem& item, const Affine& corners, const Vec4& uv, const Color& color) {
  // Neighbours added with the same state and order form one item, which keeps the sort short.
  if (items.size() <= sealedItems || !items.back().SharesStateWith(item) || items.back().order != item.order) {
    items.push_back(item);
    // Taken before the push below, so it is the index of the quad about to be added.
    items.back().first = static_cast<int>(quads.size());
  }
  ++items.back().count;
  quads.push_back(
      {{corners.x.x, corners.y.x, corners.origin.x}, {corners.x.y, corners.y.y, corners.origin.y}, uv, color});
}

}  // namespace engine::render
