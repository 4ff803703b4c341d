// What tells a frame that repeats the picture on the screen: the same lists, cameras, clear colour and layout give
// the same fingerprint, and a change to any of them, down to the last quad of a long list, gives another.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame_fingerprint.h"
#include "engine/render/letterbox.h"
#include "engine/render/texture.h"

namespace engine::testing {
namespace {

using render::Camera;
using render::DrawList;
using render::FrameFingerprint;
using render::Quad;

// Textures that are never drawn need no window.
const render::Texture kA(render::Image::Filled({1, 1}, {}));
const render::Texture kB(render::Image::Filled({1, 1}, {}));

constexpr Vec2 kCanvas{1080.f, 1920.f};

/// What one frame is made of; each case changes one thing of it.
struct Frame {
  std::vector<Quad> quads;
  Vec2 eye{};
  Color clear = Color::FromHex(0x7ccf5b);
  Vec2 windowSize{540.f, 960.f};

  std::uint64_t Fingerprint() const {
    DrawList list;
    for (const Quad& quad : quads) list.Add(quad);
    FrameFingerprint picture;
    picture.Add(list);
    picture.Add(Camera::World(eye, 5.f, kCanvas));
    picture.Add(clear);
    picture.Add(render::Letterbox::Fit(windowSize, kCanvas));
    return picture.Value();
  }
};

Frame Base() {
  Frame frame;
  for (int i = 0; i < 200; ++i) {
    frame.quads.push_back({.texture = &kA, .placement = Affine::Of({i * 3.f, 0.f}, 0.f, {1.f, 1.f}), .order = 1.f});
  }
  return frame;
}

TEST(FrameFingerprintTest, AnyChangeToTheFrameChangesItAndNothingElseDoes) {
  const std::uint64_t base = Base().Fingerprint();
  EXPECT_EQ(Base().Fingerprint(), base) << "the same frame made again";

  const struct {
    const char* name;
    std::function<void(Frame&)> change;
  } cases[] = {
      {"the last quad moves by the least step",
       [](Frame& frame) {
         float& x = frame.quads.back().placement.origin.x;
         x = std::nextafter(x, 1e9f);
       }},
      {"a quad fades", [](Frame& frame) { frame.quads[7].color.a = 0.5f; }},
      {"a quad shows another part of its texture", [](Frame& frame) { frame.quads[3].uv.min.x = 0.5f; }},
      {"a quad takes another texture", [](Frame& frame) { frame.quads[0].texture = &kB; }},
      {"a quad draws another way", [](Frame& frame) { frame.quads[0].material = render::Material::Additive; }},
      {"a quad draws above the others", [](Frame& frame) { frame.quads[5].order = 2.f; }},
      {"a quad is clipped",
       [](Frame& frame) {
         frame.quads[9].clip = {{0.f, 0.f}, {10.f, 10.f}};
       }},
      {"a quad goes", [](Frame& frame) { frame.quads.pop_back(); }},
      {"the camera moves", [](Frame& frame) { frame.eye.y = 0.25f; }},
      {"the clear colour changes", [](Frame& frame) { frame.clear = Color::FromHex(0x14112a); }},
      {"the window is resized",
       [](Frame& frame) {
         frame.windowSize = {600.f, 960.f};
       }},
  };
  for (const auto& [name, change] : cases) {
    Frame frame = Base();
    change(frame);
    EXPECT_NE(frame.Fingerprint(), base) << name;
  }
}

}  // namespace
}  // namespace engine::testing
