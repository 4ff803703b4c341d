// The built-in ways of shading a quad. To add one: an enumerator before `Count`, and its row in material.cpp.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine::render {

enum class Material : std::uint8_t {
  /// The texture times the tint, blended over what is behind it.
  Normal,
  /// Added to what is behind it: glows, flashes and sparks.
  Additive,
  /// Desaturated, for disabled or locked items.
  Grey,
  /// The tint alone, in the texture's shape: a plain rectangle without a texture, a silhouette with one.
  Fill,
  /// Grey and darkened: what cannot be reached yet, such as a chapter ahead of the player.
  Masked,
  Count,
};

enum class Blend : std::uint8_t { Premultiplied, Additive };

struct MaterialInfo {
  /// As content names it.
  std::string_view name;
  Blend blend = Blend::Premultiplied;
  /// GLSL that sets `colour` from `texel` (premultiplied) and `tint` (premultiplied, unclamped).
  std::string_view shading;
};

const MaterialInfo& Describe(Material material);
/// "normal", "additive", "grey" or "fill"; nothing for another name.
std::optional<Material> FindMaterial(std::string_view name);
/// For content that names a material in a field.
bool ReadEnum(std::string_view name, Material& material);

}  // namespace engine::render
