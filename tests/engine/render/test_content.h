// A small compiled content folder for the drawing tests: one atlas and a sprite index that points into it.
#pragma once

#include <string>

#include "engine/render/image.h"

namespace engine::testing {

// The atlas is 64x32. Its top-left 16x16 is red ("Test/Dot", default pivot); beside it a 32x16 sheet of two cells,
// green then blue ("Test/Sheet"); below them a 24x16 white panel sliced 4 pixels in ("Test/Panel", pivot at its lower
// left).
inline constexpr render::Rgba kDotRed{255, 0, 0, 255};
inline constexpr render::Rgba kCellGreen{0, 255, 0, 255};
inline constexpr render::Rgba kCellBlue{0, 0, 255, 255};

/// Writes the folder once a process and mounts it.
void MountTestContent();

}  // namespace engine::testing
