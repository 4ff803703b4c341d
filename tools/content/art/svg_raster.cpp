/*
 * Parses SVG text with librsvg, draws it through cairo straight into an Image's own pixel buffer,
 * and writes such a buffer out as PNG. WrapImage joins the two libraries to Image, and the small
 * release types let unique_ptr free the C objects on the way out, also when Refuse throws. A
 * GError that librsvg sets ends in Refuse, which turns it into a content error.
 */
#include "content/art/svg_raster.h"

#include <cairo.h>
#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <memory>
#include <regex>

#include "engine/core/node.h"
#include "engine/core/strings.h"

namespace content {
namespace {

struct HandleRelease {
  void operator()(RsvgHandle* handle) const { g_object_unref(handle); }
};
struct SurfaceRelease {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextRelease {
  void operator()(cairo_t* context) const { cairo_destroy(context); }
};
struct ErrorRelease {
  void operator()(GError* error) const { g_error_free(error); }
};

using Surface = std::unique_ptr<cairo_surface_t, SurfaceRelease>;

// The surface borrows image.pixels rather than copying them, so the image must outlive it and its
// pixels must not be reallocated meanwhile.
Surface WrapImage(Image& image) {
  const int stride = image.width * 4;  // ARGB32 rows need no padding.
  return Surface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels.data()),
                                                     CAIRO_FORMAT_ARGB32, image.width, image.height, stride));
}

/// librsvg's messages name the line of an XML fault as "line 12" or "(null):12:5".
[[noreturn]] void Refuse(std::string_view file, GError* error) {
  // Takes ownership first, so that the error is freed when the throw below leaves the function.
  const std::unique_ptr<GError, ErrorRelease> owned(error);
  const std::string message(engine::Trim(error ? error->message : "librsvg gave no reason"));
  std::smatch found;
  const bool hasLine = std::regex_search(message, found, std::regex(R"(line (\d+)|:(\d+):\d+:)"));
  const std::string line = !hasLine ? "1" : found[1].matched ? found[1].str() : found[2].str();
  throw engine::ContentError(fmt::format("{}:{}: librsvg cannot draw it: {}", file, line, message));
}

}  // namespace

Image RasteriseSvg(const std::string& svg, int width, int height, std::string_view file) {
  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, HandleRelease> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
  if (!handle) Refuse(file, error);

  Image image(width, height);
  const Surface surface = WrapImage(image);
  const std::unique_ptr<cairo_t, ContextRelease> context(cairo_create(surface.get()));
  const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  // The error is still null here, as GLib requires, because a failed parse has already thrown.
  if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) Refuse(file, error);
  // cairo may hold drawing back, so it must be flushed before the pixels are read directly.
  cairo_surface_flush(surface.get());
  return image;
}

std::string EncodePng(const Image& image) {
  // cairo wants a writable buffer, which a const image cannot give.
  Image copy = image;
  const Surface surface = WrapImage(copy);
  std::string png;
  // cairo hands over the PNG in pieces, with &png passed through as out. The lambda captures
  // nothing, so it converts to the plain function pointer that cairo takes.
  const auto append = [](void* out, const unsigned char* data, unsigned int size) {
    static_cast<std::string*>(out)->append(reinterpret_cast<const char*>(data), size);
    return CAIRO_STATUS_SUCCESS;
  };
  // cairo undoes the premultiplication as it writes.
  if (cairo_surface_write_to_png_stream(surface.get(), append, &png) != CAIRO_STATUS_SUCCESS) {
    engine::Fail("cairo cannot write a PNG of {}x{} pixels", image.width, image.height);
  }
  return png;
}

}  // namespace content
