// Draws SVG text into pixels, with librsvg.
#pragma once

#include <string>
#include <string_view>

#include "content/art/image.h"

namespace content {

/// Scales the document to fill width x height pixels. Throws a content error, "file:line: reason", when librsvg
/// cannot read or draw it.
Image RasteriseSvg(const std::string& svg, int width, int height, std::string_view file);

/// A PNG of 8-bit RGBA with straight alpha.
std::string EncodePng(const Image& image);

}  // namespace content
