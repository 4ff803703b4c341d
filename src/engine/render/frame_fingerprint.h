// A hash of what one frame draws, so that a shown window can tell a frame that repeats the picture on its screen and
// leave the screen be: an idle screen then costs no drawing. Equal fingerprints mean the same picture as long as the
// textures hold the same pixels, which they do while the content stays mounted: text written into a glyph page comes
// with quads of its own.
#pragma once

#include <cstdint>
#include <span>

#include "engine/core/math.h"

namespace engine::render {

class Camera;
class DrawList;
struct Letterbox;

class FrameFingerprint {
 public:
  void Add(const DrawList& list);
  void Add(const Camera& camera);
  void Add(const Letterbox& layout);
  void Add(const Color& colour);

  std::uint64_t Value() const { return value; }

 private:
  /// Floats by their bits: a picture that moves by the least step is another picture.
  void Mix(std::span<const float> words);
  void Mix(std::uint64_t word);
  void MixRect(const Rect& rect);

  std::uint64_t value = 0xcbf29ce484222325;
};

}  // namespace engine::render
