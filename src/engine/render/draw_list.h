// What the scene hands the renderer for one frame: quads, nine-slices and instanced batches, each with a drawing order.
// The renderer sorts it and merges neighbours into few draw calls. A list holds plain texture pointers, so it lives
// for one frame; fill it again every frame.
#pragma once

#include <limits>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/material.h"

namespace engine::render {

class Texture;
struct Sprite;

/// No clipping: the whole frame.
inline constexpr Rect kNoClip{{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()},
                              {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()}};

struct Quad {
  /// None draws white.
  const Texture* texture = nullptr;
  Material material = Material::Normal;
  /// Not clamped: a tint above 1 brightens.
  Color color{};
  /// From the quad's own units to the camera's.
  Affine placement{};
  /// The rectangle in the quad's own units that `placement` carries.
  Rect local{{0.f, 0.f}, {1.f, 1.f}};
  /// v up. Outside 0..1 it repeats: a u range that runs backwards mirrors.
  Rect uv{{0.f, 0.f}, {1.f, 1.f}};
  /// Lower draws first and higher covers it; equal orders keep the order they were added in.
  float order = 0.f;
  /// In the camera's units: a scroll view's window.
  Rect clip = kNoClip;

  /// The sprite, or one cell of a sheet, at its own size around its pivot (one unit a pixel), before placement.
  static Quad Of(const Sprite& sprite, int cell = 0);
};

/// One copy of an instanced batch's mesh.
struct SpriteInstance {
  Affine placement{};
  /// A sheet cell: x = width (negative mirrors), y = height, z = left edge, w = lower edge, v up. The edges may lie
  /// outside 0..1, as a lower edge counted negative from the top does; v repeats.
  Vec4 uv{1.f, 1.f, 0.f, 0.f};
  Color color{};
};

/// What the copies of one instanced batch share.
struct InstancedBatch {
  const Texture* texture = nullptr;
  Material material = Material::Normal;
  /// The mesh in each instance's own units.
  Rect mesh{{-0.5f, -0.5f}, {0.5f, 0.5f}};
  float order = 0.f;
  Rect clip = kNoClip;
};

/// One quad as the GPU reads it: the corner (s, t) in 0..1 lands at (row0 . (s, t, 1), row1 . (s, t, 1)) plus
/// s t `twist`, and samples uv.zw + (s, t) * uv.xy. Without a twist it is a parallelogram; with one, any four
/// corners, and a triangle when two of them meet.
struct QuadInstance {
  Vec3 row0{};
  Vec3 row1{};
  Vec4 uv{};
  Color color{};
  Vec2 twist{};
};

/// A run of quads that share texture, material and clip: one draw call once it has been merged.
struct DrawItem {
  float order = 0.f;
  const Texture* texture = nullptr;
  Material material = Material::Normal;
  Rect clip = kNoClip;
  /// Quads `first` up to `first + count` of the list, or of a plan's stream.
  int first = 0;
  int count = 0;

  bool SharesStateWith(const DrawItem& other) const {
    return texture == other.texture && material == other.material && clip == other.clip;
  }
};

class DrawList {
 public:
  void Clear();

  /// Quads with no alpha or no area are left out.
  void Add(const Quad& quad);
  /// Cut into nine by `border` (left, bottom, right, top) in pixels of a source of `sourceSize` pixels that `quad.uv`
  /// covers: the corners keep their size, `borderScale` local units a pixel, the edges and the middle stretch.
  /// Borders wider than the quad shrink in proportion.
  void AddNineSlice(const Quad& quad, const Vec4& border, Vec2 sourceSize, float borderScale = 1.f);
  void AddNineSlice(const Quad& quad, const Sprite& sprite, float borderScale = 1.f);
  /// A quad of any four corners (lower left, lower right, upper left, upper right); a triangle when the last two
  /// are the same point. For meshes that are not rectangles, such as a frame around a hole.
  void AddCorners(const Quad& style, const Vec2 (&corners)[4]);
  /// Any number of instances, as one item: they draw together, between the items of lower and higher order.
  void AddInstanced(const InstancedBatch& batch, std::span<const SpriteInstance> instances);

  /// For a container that draws others: the items from `firstItem` on take this order, are clipped to `clip` as
  /// well, and have their alpha scaled. Quads added later start items of their own, so that no restyle reaches them.
  void Restyle(int firstItem, float order, const Rect& clip, float alpha);
  int ItemCount() const { return static_cast<int>(items.size()); }

  const std::vector<DrawItem>& Items() const { return items; }
  const std::vector<QuadInstance>& Quads() const { return quads; }

 private:
  void Append(const DrawItem& item, const Affine& corners, const Vec4& uv, const Color& color);

  std::vector<DrawItem> items;
  std::vector<QuadInstance> quads;
  /// Items before this one are restyled and take no more quads.
  std::size_t sealedItems = 0;
};

}  // namespace engine::render
