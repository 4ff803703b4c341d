/*
 * Holds the table that ties each material to its content name, blend and shader line, and looks
 * rows up by enumerator or by name.
 */
#include "engine/render/material.h"

#include <array>

#include "engine/core/error.h"

namespace engine::render {
namespace {

// Rows must stand in enumerator order, because both look-ups convert between index and Material. A
// row too few still compiles and leaves an empty entry at the end.
constexpr std::array<MaterialInfo, static_cast<std::size_t>(Material::Count)> kMaterials{{
    {"normal", Blend::Premultiplied, "colour = texel * tint;"},
    {"additive", Blend::Additive, "colour = texel * tint;"},
    // Rec. 601 luma: the weights the eye gives red, green and blue.
    {"grey", Blend::Premultiplied, "colour = vec4(vec3(dot(texel.rgb, vec3(0.299, 0.587, 0.114))), texel.a) * tint;"},
    {"fill", Blend::Premultiplied, "colour = tint * texel.a;"},
    {"masked", Blend::Premultiplied,
     "colour = vec4(vec3(dot(texel.rgb, vec3(0.299, 0.587, 0.114)) * 0.45), texel.a) * tint;"},
}};

}  // namespace

const MaterialInfo& Describe(Material material) { return At(kMaterials, static_cast<int>(material)); }

std::optional<Material> FindMaterial(std::string_view name) {
  for (std::size_t i = 0; i < kMaterials.size(); ++i) {
    if (kMaterials[i].name == name) return static_cast<Material>(i);
  }
  return std::nullopt;
}

}  // namespace engine::render
