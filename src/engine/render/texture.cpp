#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <map>

#include "engine/core/error.h"
#include "engine/core/resources.h"
#include "engine/render/gpu_context.h"

namespace engine::render {
namespace {

constexpr std::string_view kAtlasKind = "atlas";

// Filtering blends neighbours, which is right only for colours already weighted by their alpha.
std::vector<std::uint8_t> Premultiplied(const Image& image, int firstRow, int endRow) {
  const std::size_t rowBytes = static_cast<std::size_t>(image.size.x) * 4;
  std::vector<std::uint8_t> pixels(image.pixels.begin() + firstRow * rowBytes,
                                   image.pixels.begin() + endRow * rowBytes);
  for (std::size_t i = 0; i < pixels.size(); i += 4) {
    const unsigned alpha = pixels[i + 3];
    for (std::size_t c = 0; c < 3; ++c) pixels[i + c] = static_cast<std::uint8_t>((pixels[i + c] * alpha + 127) / 255);
  }
  return pixels;
}

std::vector<std::uint8_t> DecodeAtlas(const std::string& name, const std::string& bytes, glm::ivec2 size) {
  const Image image = DecodePng(bytes);
  if (image.size != size) Fail("atlas \"{}\" changed its size from {}x{}", name, size.x, size.y);
  return Premultiplied(image, 0, size.y);
}

}  // namespace

Texture::Texture(Image image) : size(image.size), kept(std::move(image)) {}

Texture::Texture(AtlasKey, std::string_view name) : name(name), size(PngSize(resources::Read(kAtlasKind, name))) {}

std::unique_ptr<Texture> Texture::FromAtlas(std::string_view name) {
  return std::make_unique<Texture>(AtlasKey{}, name);
}

Texture::~Texture() { Forget(); }

void Texture::Forget() const {
  if (handle != 0 && generation == gpu::Generation() && gpu::HasContext()) glDeleteTextures(1, &handle);
  handle = 0;
}

void Texture::ReadAgain() {
  if (name.empty()) return;
  size = PngSize(resources::Read(kAtlasKind, name));
  // A prefetch of the old picture is waited for and dropped.
  decoding = {};
  Forget();
}

void Texture::Release() {
  if (name.empty()) return;
  decoding = {};
  Forget();
}

bool Texture::Busy() const {
  return decoding.valid() && decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

void Texture::Prefetch() {
  if (name.empty() || decoding.valid() || (handle != 0 && generation == gpu::Generation())) return;
  // The bytes are read here: the resources are not for other threads.
  decoding = std::async(std::launch::async, DecodeAtlas, name, resources::Read(kAtlasKind, name), size);
}

void Texture::Write(glm::ivec2 at, const Image& patch) {
  if (!kept) Fail("atlas \"{}\" cannot be written to", name);
  if (at.x < 0 || at.y < 0 || at.x + patch.size.x > size.x || at.y + patch.size.y > size.y) {
    Fail("a patch of {}x{} at ({}, {}) leaves a texture of {}x{}", patch.size.x, patch.size.y, at.x, at.y, size.x,
         size.y);
  }
  const std::size_t rowBytes = static_cast<std::size_t>(patch.size.x) * 4;
  for (int y = 0; y < patch.size.y; ++y) {
    std::copy_n(patch.pixels.begin() + y * rowBytes, rowBytes,
                kept->pixels.begin() + ((static_cast<std::size_t>(at.y) + y) * size.x + at.x) * 4);
  }
  if (patch.size.y == 0) return;
  dirtyFirst = dirtyEnd > dirtyFirst ? std::min(dirtyFirst, at.y) : at.y;
  dirtyEnd = std::max(dirtyEnd, at.y + patch.size.y);
}

unsigned Texture::Handle() const {
  drawn = true;
  if (generation == gpu::Generation() && handle != 0 && dirtyEnd > dirtyFirst) UploadRows(dirtyFirst, dirtyEnd);
  if (generation != gpu::Generation() || handle == 0) {
    if (!gpu::HasContext()) Fail("texture \"{}\" is drawn with no window open", name);
    if (kept) {
      Upload(Premultiplied(*kept, 0, size.y));
    } else if (decoding.valid()) {
      Upload(decoding.get());
    } else {
      // Atlases are large and read once a context, so their pixels are not kept.
      Upload(DecodeAtlas(name, resources::Read(kAtlasKind, name), size));
    }
  }
  return handle;
}

void Texture::Upload(const std::vector<std::uint8_t>& premultiplied) const {
  handle = 0;
  glGenTextures(1, &handle);
  generation = gpu::Generation();
  glBindTexture(GL_TEXTURE_2D, handle);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, premultiplied.data());
  dirtyFirst = dirtyEnd = 0;
  // The art is rasterised at the size it is drawn, so there are no mipmaps. Repeating on both axes lets a negative u
  // mirror and a sheet's v count down from the top.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

void Texture::UploadRows(int first, int end) const {
  // Whole rows, so that the unpacking needs no row length.
  glBindTexture(GL_TEXTURE_2D, handle);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, size.x, end - first, GL_RGBA, GL_UNSIGNED_BYTE,
                  Premultiplied(*kept, first, end).data());
  dirtyFirst = dirtyEnd = 0;
}

Ref<Texture> GetAtlas(std::string_view name) {
  struct Atlas {
    std::unique_ptr<Texture> texture;
    /// The mount it was read from.
    int mount = 0;
  };
  // Never freed: textures outlive every scene, and their destructors must not run after the last window. Content
  // mounted anew may bring another picture under the same name, which the same texture then shows.
  static auto* atlases = new std::map<std::string, Atlas, std::less<>>;
  const int mount = resources::MountCount();
  auto known = atlases->find(name);
  if (known == atlases->end()) {
    known = atlases->emplace(std::string(name), Atlas{Texture::FromAtlas(name), mount}).first;
  } else if (known->second.mount != mount) {
    known->second.texture->ReadAgain();
    known->second.mount = mount;
  }
  return known->second.texture.get();
}

std::vector<Ref<Texture>> MountedAtlases() {
  std::vector<Ref<Texture>> atlases;
  for (const std::string& name : resources::Names(kAtlasKind)) atlases.push_back(GetAtlas(name));
  return atlases;
}

void PrefetchAtlases() {
  for (const Ref<Texture>& atlas : MountedAtlases()) atlas->Prefetch();
}

}  // namespace engine::render
