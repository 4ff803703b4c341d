#include "engine/render/frame_fingerprint.h"

#include <bit>
#include <type_traits>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/letterbox.h"

namespace engine::render {
namespace {

constexpr std::uint64_t kPrime = 0x100000001b3;

// A quad is floats only, so that it can be hashed as one run of them.
static_assert(std::is_standard_layout_v<QuadInstance> && sizeof(QuadInstance) == 16 * sizeof(float));

}  // namespace

void FrameFingerprint::Mix(std::uint64_t word) {
  // Word-wise FNV-1a with a final shift, so that the high bits of each word reach the low bits of the value.
  value = (value ^ word) * kPrime;
  value ^= value >> 29;
}

void FrameFingerprint::Mix(std::span<const float> words) {
  for (const float word : words) Mix(std::bit_cast<std::uint32_t>(word));
}

void FrameFingerprint::MixRect(const Rect& rect) {
  const float words[] = {rect.min.x, rect.min.y, rect.max.x, rect.max.y};
  Mix(words);
}

void FrameFingerprint::Add(const DrawList& list) {
  Mix(list.Items().size());
  for (const DrawItem& item : list.Items()) {
    Mix(std::bit_cast<std::uint32_t>(item.order));
    Mix(reinterpret_cast<std::uintptr_t>(item.texture));
    Mix(static_cast<std::uint64_t>(item.material));
    MixRect(item.clip);
    Mix(static_cast<std::uint64_t>(item.first) << 32 | static_cast<std::uint32_t>(item.count));
  }
  const std::vector<QuadInstance>& quads = list.Quads();
  Mix(std::span(reinterpret_cast<const float*>(quads.data()), quads.size() * sizeof(QuadInstance) / sizeof(float)));
}

void FrameFingerprint::Add(const Camera& camera) {
  const Affine toClip = camera.ToClip();
  const float words[] = {toClip.x.x, toClip.x.y, toClip.y.x, toClip.y.y, toClip.origin.x, toClip.origin.y};
  Mix(words);
}

void FrameFingerprint::Add(const Letterbox& layout) {
  const float words[] = {layout.windowSize.x, layout.windowSize.y};
  Mix(words);
  MixRect(layout.picture);
}

void FrameFingerprint::Add(const Color& colour) {
  const float words[] = {colour.r, colour.g, colour.b, colour.a};
  Mix(words);
}

}  // namespace engine::render
