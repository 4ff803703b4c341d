// A picture to draw, sampled with premultiplied alpha. It reaches the GPU on first draw, so that sprites can be looked
// up (for their sizes and borders) with no window open, and again once a new window has replaced the old one's context.
#pragma once

#include <cstdint>
#include <future>
#include <glm/ext/vector_int2.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/gpu_context.h"
#include "engine/render/image.h"

namespace engine::render {

class Texture : public Tracked {
 public:
  /// From pixels with straight alpha; they are kept, to upload again into a later context.
  explicit Texture(Image image);
  /// A resource of kind "atlas" (a PNG). Its size is read at once, its pixels when it is first drawn.
  static std::unique_ptr<Texture> FromAtlas(std::string_view name);

  /// Only `FromAtlas` can name the key; the constructor is public for `make_unique`.
  class AtlasKey {
    friend class Texture;
    explicit AtlasKey() = default;
  };
  Texture(AtlasKey, std::string_view name);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture() override;

  /// Pixels.
  glm::ivec2 Size() const { return size; }
  /// The atlas's name, or empty.
  const std::string& Name() const { return name; }

  /// Copies `patch` into the kept pixels with its top-left at `at`; the rows it touched reach the GPU at the next
  /// draw. For textures made from pixels, such as the glyph pages of text. Throws for a patch that leaves the picture.
  void Write(glm::ivec2 at, const Image& patch);

  /// The GL name, uploading first if the current context has none. Only with a window open.
  unsigned Handle() const;

  /// For an atlas: starts decoding its pixels on a worker thread, so that its first draw only uploads them. Nothing for
  /// an atlas already decoding or on the GPU of the current context.
  void Prefetch();

  /// For an atlas of content mounted anew: reads its size again at once, and its pixels at the next draw.
  void ReadAgain();

  /// For an atlas: lets go of its GL name and of any pixels decoded for it, waiting for a prefetch still decoding;
  /// the next draw or prefetch decodes it again.
  void Release();
  /// The current context holds its pixels.
  bool OnGpu() const { return handle != 0 && generation == gpu::Generation(); }
  /// A prefetch is decoding it, or has decoded it for the next draw.
  bool Decoding() const { return decoding.valid(); }
  /// A prefetch is still decoding it, so that releasing it would wait.
  bool Busy() const;

  /// Whether it has been drawn since `ResetDrawn`; for keeping on the GPU what a scene draws.
  bool Drawn() const { return drawn; }
  void ResetDrawn() { drawn = false; }

 private:
  /// Lets go of the GL name.
  void Forget() const;
  /// Pixels already premultiplied, `size` of them.
  void Upload(const std::vector<std::uint8_t>& premultiplied) const;
  void UploadRows(int first, int end) const;

  std::string name;
  glm::ivec2 size{};
  std::optional<Image> kept;
  mutable unsigned handle = 0;
  mutable int generation = -1;
  /// The premultiplied pixels of a prefetch, taken by the next upload.
  mutable std::future<std::vector<std::uint8_t>> decoding;
  /// Rows written since the last upload: `dirtyFirst` up to `dirtyEnd`, from the top.
  mutable int dirtyFirst = 0;
  mutable int dirtyEnd = 0;
  mutable bool drawn = false;
};

/// The atlas of that name, loaded once and kept for the program's life. Throws when the content has none.
Ref<Texture> GetAtlas(std::string_view name);

/// Every atlas of the mounted content, in name order.
std::vector<Ref<Texture>> MountedAtlases();

/// Prefetches every atlas of the mounted content: decoding a large picture takes longer than the first frame may, and
/// the worker threads do it while the window opens.
void PrefetchAtlases();

}  // namespace engine::render
