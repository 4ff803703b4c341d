/*
 * Turns PNG bytes into tightly packed RGBA pictures and back, with SDL surfaces as the step
 * between. Decoding loads whatever pixel format the file has, converts it to RGBA32 and copies the
 * rows out; saving lends the picture's own bytes to a surface and writes that. Reading a size
 * touches the header bytes alone and needs no SDL_image. Bad input to a decode or size read
 * throws, while a failed save is logged and returned as false.
 */
#include "engine/render/image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <memory>

#include "engine/core/error.h"
#include "engine/core/log.h"

namespace engine::render {
namespace {

struct FreeSurface {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

// Byte offset of a pixel's red. In a picture 10 wide, (1, 2) gives (2 * 10 + 1) * 4 = 84. The row
// is widened before multiplying so that the product is not computed in int.
std::size_t Offset(const Image& image, int x, int y) {
  if (x < 0 || y < 0 || x >= image.size.x || y >= image.size.y) {
    Fail("pixel ({}, {}) is outside a picture of {}x{}", x, y, image.size.x, image.size.y);
  }
  return (static_cast<std::size_t>(y) * image.size.x + x) * 4;
}

// SDL_image keeps its loaders in libraries that are opened on first use.
void StartImageLoaders() {
  // A static initialiser runs once, even with several threads. The comma drops IMG_Init's result,
  // so nothing is reported here.
  static const bool started = (IMG_Init(IMG_INIT_PNG), true);
  (void)started;
}

}  // namespace

Image Image::Filled(glm::ivec2 size, Rgba colour) {
  Image image{size, {}};
  image.pixels.resize(static_cast<std::size_t>(size.x) * size.y * 4);
  for (std::size_t i = 0; i < image.pixels.size(); i += 4) std::memcpy(&image.pixels[i], &colour, 4);
  return image;
}

Rgba Image::At(int x, int y) const {
  Rgba colour;
  std::memcpy(&colour, &pixels[Offset(*this, x, y)], 4);
  return colour;
}

void Image::Set(int x, int y, Rgba colour) { std::memcpy(&pixels[Offset(*this, x, y)], &colour, 4); }

Image DecodePng(std::string_view bytes) {
  StartImageLoaders();
  // The stream reads the caller's bytes in place, and the final 1 has SDL_image close it, whether
  // or not loading succeeds.
  const Surface loaded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
  if (!loaded) Fail("cannot decode a picture: {}", IMG_GetError());
  // RGBA32 is the byte order R, G, B, A whatever the machine's endianness.
  const Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) Fail("cannot convert a picture to RGBA: {}", SDL_GetError());

  Image image{{rgba->w, rgba->h}, {}};
  const std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * 4;
  image.pixels.resize(rowBytes * rgba->h);
  const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
  // Row by row, since a surface's pitch may include padding after the pixels, while an Image has
  // none.
  for (int y = 0; y < rgba->h; ++y) std::memcpy(&image.pixels[y * rowBytes], source + y * rgba->pitch, rowBytes);
  return image;
}

glm::ivec2 PngSize(std::string_view bytes) {
  // The signature, then the IHDR chunk: its length, its type, then width and height, big-endian.
  constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
  constexpr std::size_t kWidthAt = 16;
  if (bytes.size() < kWidthAt + 8 || !bytes.starts_with(kSignature) || bytes.substr(12, 4) != "IHDR") {
    Fail("a picture is no PNG");
  }
  const auto word = [&](std::size_t at) {
    std::uint32_t value = 0;
    // Going through uint8_t keeps bytes from 0x80 up from being sign-extended over the others. The
    // bytes 00 00 04 38 give 4 * 256 + 56 = 1080.
    for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return static_cast<int>(value);
  };
  return {word(kWidthAt), word(kWidthAt + 4)};
}

bool SavePng(const Image& image, const std::string& path) {
  StartImageLoaders();
  // The surface borrows the pixels without copying or freeing them, so the image must outlive it.
  // SDL asks for a mutable pointer, though saving only reads.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.pixels.data()), image.size.x,
                                                           image.size.y, 32, image.size.x * 4, SDL_PIXELFORMAT_RGBA32));
  std::error_code failure;
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  // With an error code this does not throw; a folder that could not be made shows up as the failed
  // save below.
  if (!folder.empty()) std::filesystem::create_directories(folder, failure);
  if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    LogWarning(fmt::format("cannot save \"{}\": {}", path, IMG_GetError()));
    return false;
  }
  return true;
}

}  // namespace engine::render
