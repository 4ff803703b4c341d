// A picture as the art stage handles it: premultiplied ARGB pixels, one 32-bit word each in the machine's byte
// order (cairo's own layout), rows from the top.
#pragma once

#include <cstdint>
#include <vector>

namespace content {

struct Image {
  Image() = default;
  Image(int width, int height) : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

  std::uint32_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

}  // namespace content
