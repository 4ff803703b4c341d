// A picture in memory: 8-bit RGBA with straight alpha, rows from the top. Atlases and screenshots pass through it.
#pragma once

#include <compare>
#include <cstdint>
#include <glm/ext/vector_int2.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine::render {

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Rgba&) const = default;
};

struct Image {
  glm::ivec2 size{};
  /// Four bytes a pixel, `size.x` pixels a row.
  std::vector<std::uint8_t> pixels;

  static Image Filled(glm::ivec2 size, Rgba colour);
  /// Throws for a point outside the picture.
  Rgba At(int x, int y) const;
  void Set(int x, int y, Rgba colour);
};

/// Throws an engine error when the bytes are no picture that SDL_image reads.
Image DecodePng(std::string_view bytes);
/// The size written in a PNG's header, without decoding it. Throws for bytes that are no PNG.
glm::ivec2 PngSize(std::string_view bytes);
/// Creates missing folders. False, with a warning in the log that says why, when the file cannot be written.
[[nodiscard]] bool SavePng(const Image& image, const std::string& path);

}  // namespace engine::render
